/*
 * Holds the motto and sets its characters 8 apart, 48 above the outer bottom edge.
 */
#include "app/SignatureTicker.h"

namespace SignatureTicker {

QString text() {
    return QStringLiteral("Učíme se algoritmy! ");
}

QPoint characterOrigin(QSize outerSize, int position) {
    return {outerSize.width() / 2 + 205 + 8 * position, outerSize.height() - 48};
}

} // namespace SignatureTicker
