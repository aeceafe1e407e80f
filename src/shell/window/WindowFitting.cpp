#include "shell/window/WindowFitting.h"

#include <algorithm>

namespace WindowFitting {

QSize windowSize(QSize picture, int barsHeight, QSize room, int scrollBarExtent) {
    const QSize content(picture.width(), picture.height() + barsHeight);
    // A vertical scroll bar takes room from the width, which may then need a
    // horizontal one. A horizontal bar that leaves the picture too high fills
    // the room both ways already, whatever vertical bar it then needs.
    const bool scrollsVertically = content.height() > room.height();
    const bool scrollsHorizontally =
        content.width() + (scrollsVertically ? scrollBarExtent : 0) > room.width();
    return QSize(
        std::min(room.width(), content.width() + (scrollsVertically ? scrollBarExtent : 0)),
        std::min(room.height(), content.height() + (scrollsHorizontally ? scrollBarExtent : 0)));
}

QRect keptOnScreen(const QRect& frame, const QRect& area) {
    QRect kept = frame;
    kept.moveRight(std::min(kept.right(), area.right()));
    kept.moveBottom(std::min(kept.bottom(), area.bottom()));
    kept.moveLeft(std::max(kept.left(), area.left()));
    kept.moveTop(std::max(kept.top(), area.top()));
    return kept;
}

QRect frameBeside(const QRect& ownerFrame, QSize size, const QMargins& frame, const QRect& area) {
    const QSize framed = (size.grownBy(frame)).boundedTo(area.size());
    return keptOnScreen(QRect(QPoint(ownerFrame.right() + 1, ownerFrame.top()), framed), area);
}

} // namespace WindowFitting
