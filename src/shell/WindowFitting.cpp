/*
 * Works out how large a window must be to show the picture and its bars, and moves a window's
 * frame back onto the screen.
 */
#include "shell/WindowFitting.h"

#include <algorithm>

namespace WindowFitting {

QSize windowSize(QSize picture, int barsHeight, QSize room, int scrollBarExtent) {
    const QSize content(picture.width(), picture.height() + barsHeight);
    // A scroll bar along one side takes room from the other, which may then
    // need its own.
    bool scrollsVertically = content.height() > room.height();
    const bool scrollsHorizontally =
        content.width() + (scrollsVertically ? scrollBarExtent : 0) > room.width();
    // With content 800×590, room 790×600 and a bar of 16, the horizontal bar makes the height 606,
    // so the vertical one is needed too.
    scrollsVertically = scrollsVertically ||
                        (scrollsHorizontally && content.height() + scrollBarExtent > room.height());
    return QSize(
        std::min(room.width(), content.width() + (scrollsVertically ? scrollBarExtent : 0)),
        std::min(room.height(), content.height() + (scrollsHorizontally ? scrollBarExtent : 0)));
}

QRect keptOnScreen(const QRect& frame, const QRect& area) {
    QRect kept = frame;
    kept.moveRight(std::min(kept.right(), area.right()));
    kept.moveBottom(std::min(kept.bottom(), area.bottom()));
    // Left and top come last, so a frame larger than the area keeps its top left corner visible.
    kept.moveLeft(std::max(kept.left(), area.left()));
    kept.moveTop(std::max(kept.top(), area.top()));
    return kept;
}

} // namespace WindowFitting
