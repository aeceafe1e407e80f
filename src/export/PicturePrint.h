#pragma once

#include <QDate>
#include <QRect>
#include <QString>

class QPrinter;

// A worksheet page: the finished flowchart beside its listing, scaled to fill
// the printable area above a small footer, on a page either way round, and
// drawn afresh at the printer's own resolution, so its lines and text are as
// sharp as the printer makes them; the program's name and the date stand in
// the footer. The chart is a little taller than wide: an upright page holds
// it larger than one on its side, filling the page's width.
namespace PicturePrint {

// Beyond this the drawing is made at this resolution and enlarged by a whole
// factor or less: finer would only take memory.
inline constexpr int finestDrawingDpi = 600;

// Where the chart and the footer stand in the printable area: the chart as
// large as the area above the footer holds it, centred across the page.
struct PageLayout {
    QRectF chart;
    QRect footer;
};
PageLayout layOut(QSize printable, int footerHeight);

QString footerText(const QDate& date);
void print(QPrinter& printer, const QDate& date);

} // namespace PicturePrint
