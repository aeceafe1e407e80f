/*
 * Paints the icon in code on a grid of 64 units scaled to the wanted size, and gathers five such
 * renderings into one QIcon, so that Qt can choose a fitting size.
 */
#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace AppIcon {

QImage render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the tile leaves the corners uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    painter.fillPath(tile, QColor(0, 78, 152));
    const int heights[] = {44, 36, 28, 20, 12};
    for (int bar = 0; bar < 5; ++bar) {
        // All bars stand on y = 54: the first spans 10 to 54, the last 42 to 54.
        const QRectF shape(9 + bar * 10, 54 - heights[bar], 8, heights[bar]);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(bar == 0 ? QColor(255, 255, 0) : QColor(230, 240, 240));
        painter.drawRect(shape);
    }
    return image;
}

QIcon icon() {
    QIcon result;
    // The sizes a window manager asks for; the desktop menu takes the
    // installed icon theme instead.
    for (int size : {16, 24, 32, 48, 64}) {
        result.addPixmap(QPixmap::fromImage(render(size)));
    }
    return result;
}

} // namespace AppIcon
