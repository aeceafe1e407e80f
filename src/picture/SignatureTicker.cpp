#include "picture/SignatureTicker.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace SignatureTicker {

QString text() {
    //: The motto written one letter at a time in the window's corner: exactly 20 characters.
    const QString motto = QCoreApplication::translate("SignatureTicker", "Učíme se algoritmy! ");
    // The ticker paints 20 positions whatever length a translation has.
    return motto.leftJustified(length, QLatin1Char(' '), true);
}

QPoint characterOrigin(QSize outerSize, int position) {
    return {outerSize.width() / 2 + 205 + pitch * position, outerSize.height() - 48};
}

QRect lineBox(QSize outerSize, int clientHeight, int cellHeight) {
    const QPoint first = characterOrigin(outerSize, 1);
    const int bottom = std::min(first.y() + cellHeight, clientHeight);
    return {first, QPoint(first.x() + pitch * length - 1, bottom - 1)};
}

int letterLift(const QFontMetrics& metrics, const QString& character, int rows) {
    // The ink's rectangle is measured from the baseline, which lies
    // ascent() rows below the cell's top.
    const QRect ink = metrics.tightBoundingRect(character);
    if (ink.isEmpty()) {
        return 0;
    }
    const int overflow = metrics.ascent() + ink.bottom() + 1 - rows;
    const int roomAbove = metrics.ascent() + ink.top();
    return std::clamp(overflow, 0, std::max(0, roomAbove));
}

} // namespace SignatureTicker
