#include "listing/ListingPanel.h"

#include "flowchart/ProgramNames.h"

namespace ListingPanel {

namespace {

QString rightLine(int k, int itemCount);

QString faultyLine(ProgramFault fault, int itemCount) {
    using namespace ProgramNames;
    switch (fault) {
    case ProgramFault::None:
        break;
    case ProgramFault::ReversedComparison:
        return QStringLiteral("        if p[i] < pp then");
    case ProgramFault::SwapFlagNeverCleared:
        return QStringLiteral("     %1 := true;").arg(swapFlag());
    case ProgramFault::SwapFlagNeverSet:
        return QStringLiteral("              %1 := false;").arg(swapFlag());
    case ProgramFault::LoopDownToOne:
        return QStringLiteral("     for i := ") + QString::number(itemCount) +
               QStringLiteral(" downto 1 do");
    case ProgramFault::LoopStartsBelowN:
        return QStringLiteral("     for i := ") + QString::number(itemCount - 1) +
               QStringLiteral(" downto 2 do");
    case ProgramFault::ExchangeWithoutHeldValue:
        return QStringLiteral("              p[i-1] := p[i];");
    }
    return {};
}

} // namespace

QString listingLine(int k, int itemCount, ProgramFault fault) {
    if (fault != ProgramFault::None && k == ProgramFaults::faultyListingLine(fault)) {
        return faultyLine(fault, itemCount);
    }
    return rightLine(k, itemCount);
}

namespace {

// The lines are Pascal; only the names of the flag, the procedures and the
// array are words of the reader's language.
QString rightLine(int k, int itemCount) {
    using namespace ProgramNames;
    switch (k) {
    case 1:
        return QStringLiteral("Procedure %1;").arg(sortProcedure());
    case 2:
        return QStringLiteral("var i, n, pp : integer;");
    case 3:
        return QStringLiteral("      %1 : boolean;").arg(swapFlag());
    case 4:
        return QStringLiteral("      p : array [1..10] of integer;");
    case 5:
        return QStringLiteral("begin");
    case 6:
        return QStringLiteral("  %1;").arg(fillProcedure());
    case 7:
        return QStringLiteral("  repeat");
    case 8:
        return QStringLiteral("     %1 := false;").arg(swapFlag());
    case 9:
        return QStringLiteral("     for i := ") + QString::number(itemCount) +
               QStringLiteral(" downto 2 do");
    case 10:
        return QStringLiteral("        if p[i] > pp then");
    case 11:
        return QStringLiteral("           begin");
    case 12:
        return QStringLiteral("              pp := p[i];");
    case 13:
        return QStringLiteral("              p[i] := p[i-1];");
    case 14:
        return QStringLiteral("              p[i-1] := pp;");
    case 15:
        return QStringLiteral("              %1 := true;").arg(swapFlag());
    case 16:
        return QStringLiteral("           end;");
    case 17:
        return QStringLiteral("  until not(%1);").arg(swapFlag());
    case 18:
        return QStringLiteral("  for i:=1 to n do");
    case 19:
        return QStringLiteral("     memo1.Lines.Add(IntToStr(%1[i]));").arg(printedArray());
    case 20:
        return QStringLiteral("end;");
    }
    return {};
}

} // namespace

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
