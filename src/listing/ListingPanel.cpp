/*
 * Builds the listing's text lines from a program for a given item count and tells where each line
 * stands. Both single-line functions end in programLine, which indents the line, puts in the
 * reader's names and then the loop bounds.
 */
#include "listing/ListingPanel.h"

#include "flowchart/ProgramNames.h"
#include "model/TaughtProgram.h"

namespace ListingPanel {

namespace {

// The loop bound a line names by `{n}` or `{n-1}`, as the number it comes to.
QString withItemCount(QString line, int itemCount) {
    // For 10 items `{n-1}` becomes 9 and `{n}` becomes 10.
    line.replace(QStringLiteral("{n-1}"), QString::number(itemCount - 1));
    line.replace(QStringLiteral("{n}"), QString::number(itemCount));
    return line;
}

} // namespace

QString listingLine(int k, int itemCount, ProgramFault fault) {
    return programLine(TaughtProgram::compiled(fault).program, k, itemCount);
}

QString programLine(const Program& program, int k, int itemCount) {
    const std::vector<ListingLine>& listing = program.listing;
    if (k < 1 || k > static_cast<int>(listing.size())) {
        return {};
    }
    const ListingLine& line = listing[std::size_t(k - 1)];
    return QString(line.indent, QLatin1Char(' ')) +
           withItemCount(ProgramNames::shown(line.text), itemCount);
}

std::array<QString, lineCount> listingLines(int itemCount, ProgramFault fault) {
    std::array<QString, lineCount> lines;
    for (int k = 1; k <= lineCount; ++k) {
        lines[k - 1] = listingLine(k, itemCount, fault);
    }
    return lines;
}

QPoint lineAnchor(int k) {
    return {360, 15 * k + 50};
}

} // namespace ListingPanel
