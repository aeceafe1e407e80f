#include "picture/SignatureTicker.h"

#include <QCoreApplication>

namespace SignatureTicker {

QString text() {
    //: The motto written one letter at a time in the window's corner: exactly 20 characters.
    const QString motto = QCoreApplication::translate("SignatureTicker", "Učíme se algoritmy! ");
    // The ticker paints 20 positions whatever length a translation has.
    return motto.leftJustified(length, QLatin1Char(' '), true);
}

QPoint characterOrigin(QSize outerSize, int position) {
    return {outerSize.width() / 2 + 205 + 8 * position, outerSize.height() - 48};
}

} // namespace SignatureTicker
