#pragma once

#include "model/Program.h"
#include "model/ProgramFault.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// The listing of the sorting program (SortProgram) shown beside the
// flowchart, and where its lines stand on the image.
namespace ListingPanel {

constexpr int lineCount = 20;
// The line that names the item count n in its loop header.
constexpr int loopHeaderLine = 9;

// Line k of the program's listing for n items, its `{n}` as the number and
// its names in the reader's language; empty outside the listing. A planted
// fault's edit changes the line of its statement.
QString listingLine(int k, int itemCount, ProgramFault fault = ProgramFault::None);
// Line k of any program's listing, drawn the same way.
QString programLine(const Program& program, int k, int itemCount);
std::array<QString, lineCount> listingLines(int itemCount, ProgramFault fault = ProgramFault::None);

// The top-left corner of line k on the image: the lines are 15 px apart.
QPoint lineAnchor(int k);

// The part of the image the listing has: right of the chart, inside the
// frame the emptied image gets, above the notes panel that stands over the
// image's lower part.
constexpr QRect area(QPoint(360, 1), QPoint(558, 411));

} // namespace ListingPanel
