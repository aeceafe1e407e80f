#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// How large the main window is around the picture and where it stands, so
// that the whole picture is always within reach on the screen.
namespace WindowFitting {

// The window's inner size for a picture with bars of a given height above
// and below it, within the room the screen leaves (the window frame taken
// off): the whole picture when it fits; when it does not, the room, the
// picture scrolling in it, with a scroll bar of the given extent added along
// the side that still has space for it.
QSize windowSize(QSize picture, int barsHeight, QSize room, int scrollBarExtent);

// The window's frame moved, as little as it takes, to lie within the screen's
// free area; a frame larger than the area keeps its top-left corner in it.
QRect keptOnScreen(const QRect& frame, const QRect& area);

// The frame of a window with this inner size and these frame margins, beside
// the owner's frame on its right as far as the screen's free area allows,
// and wholly within the area: the inner size shrinks to what the area holds.
QRect frameBeside(const QRect& ownerFrame, QSize size, const QMargins& frame, const QRect& area);

} // namespace WindowFitting
