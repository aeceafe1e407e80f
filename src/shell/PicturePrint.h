#pragma once

#include <QDate>
#include <QString>

class QPrinter;

// A worksheet page: the finished flowchart beside its listing, scaled to fill
// the page and drawn afresh at the printer's own resolution, so its lines and
// text are as sharp as the printer makes them; the program's name and the
// date stand in a small footer.
namespace PicturePrint {

// Beyond this the drawing is made at this resolution and enlarged by a whole
// factor or less: finer would only take memory.
inline constexpr int finestDrawingDpi = 600;

QString footerText(const QDate& date);
void print(QPrinter& printer, const QDate& date);

} // namespace PicturePrint
