#pragma once

#include "model/ProgramFault.h"

#include <QPoint>
#include <QString>

#include <array>

// The text of the sorting procedure shown beside the flowchart, and where
// its lines stand on the image.
namespace ListingPanel {

constexpr int lineCount = 20;
// The line that names the item count n in its loop header.
constexpr int loopHeaderLine = 9;

// Line k (1 to 20) of the listing for n items; empty outside 1 to 20. A
// planted fault changes the line of its statement, written as the right one.
QString listingLine(int k, int itemCount, ProgramFault fault = ProgramFault::None);
std::array<QString, lineCount> listingLines(int itemCount, ProgramFault fault = ProgramFault::None);

// The top-left corner of line k on the image: the lines are 15 px apart.
QPoint lineAnchor(int k);

} // namespace ListingPanel
