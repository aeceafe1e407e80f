#include "flowchart/SortChart.h"

#include "flowchart/BlockPainter.h"
#include "flowchart/ProgramNames.h"

#include <QCoreApplication>

namespace SortChart {

namespace {

// The statements of the exchange end with a semicolon beside the listing.
QString statement(const QString& plain, Wording wording) {
    return wording == Wording::Construction ? plain : plain + QLatin1Char(';');
}

SortBlock process(int column, int row, const QString& middleText) {
    return {Symbol::Process, column, row, {}, 0, {}, middleText, {}};
}

SortBlock connector(Symbol symbol, int column, int row, int number) {
    return {symbol, column, row, {}, number, {}, {}, {}};
}

QString repeatQuestion(Wording wording) {
    //: The repeat test's wording in the first pass; the second pass covers it at once.
    const QString firstPass = QCoreApplication::translate("SortChart", "není zmena");
    //: The repeat test: did this pass swap anything? The leading spaces centre it in the diamond.
    const QString question = QCoreApplication::translate("SortChart", " je zmena?");
    return wording == Wording::ListingFirstPass ? firstPass : question;
}

//: The output block's statement; the leading spaces centre the word.
QString printText() {
    return QCoreApplication::translate("SortChart", "       tisk");
}

std::optional<SortBlock> rightBlock(int block, int itemCount, Wording wording);

// The faulty block's text, written as the right one is, so that nothing but
// the text tells it apart.
void plantFault(SortBlock& row, ProgramFault fault, int itemCount, Wording wording) {
    switch (fault) {
    case ProgramFault::None:
        break;
    case ProgramFault::ReversedComparison:
        row.middleText = QStringLiteral("p[i] < p[i-1]");
        break;
    case ProgramFault::SwapFlagNeverCleared:
        row.middleText = ProgramNames::swapFlag() + QStringLiteral(":=true");
        break;
    case ProgramFault::SwapFlagNeverSet:
        // Written as block 3 writes the same statement: with a semicolon the
        // longer word would reach the box's edge and give the block away.
        row.middleText = ProgramNames::swapFlag() + QStringLiteral(":=false");
        break;
    case ProgramFault::LoopDownToOne:
        row.middleText = QStringLiteral("downto 1 do");
        break;
    case ProgramFault::LoopStartsBelowN:
        row.topText = QStringLiteral(" i := ") + QString::number(itemCount - 1);
        break;
    case ProgramFault::ExchangeWithoutHeldValue:
        row.middleText = statement(QStringLiteral("p[i-1]:=p[i]"), wording);
        break;
    }
}

} // namespace

std::optional<SortBlock> sortBlock(int block, int itemCount, Wording wording, ProgramFault fault) {
    std::optional<SortBlock> row = rightBlock(block, itemCount, wording);
    if (row && block == ProgramFaults::faultyBlock(fault)) {
        plantFault(*row, fault, itemCount, wording);
    }
    return row;
}

namespace {

std::optional<SortBlock> rightBlock(int block, int itemCount, Wording wording) {
    switch (block) {
    case 1:
        return SortBlock{Symbol::StartTerminal, 1, 1, {}, 0, {}, {}, {}};
    case 2:
        return SortBlock{Symbol::Subroutine,
                         1,
                         2,
                         {},
                         0,
                         //: The subroutine block's first line: read ...
                         QCoreApplication::translate("SortChart", "Načti"),
                         //: ... the values of ... (the procedure's name follows)
                         QCoreApplication::translate("SortChart", "hodnoty"),
                         ProgramNames::fillProcedure()};
    case 3:
        return process(1, 3, ProgramNames::swapFlag() + QStringLiteral(":=false"));
    case 4:
        return SortBlock{Symbol::LoopStart,
                         1,
                         4,
                         {0, 0, 2, 1},
                         0,
                         QStringLiteral(" i := ") + QString::number(itemCount),
                         QStringLiteral("downto 2 do"),
                         {}};
    case 5:
        return SortBlock{
            Symbol::Decision, 1, 5, {1, 0, 0, 2}, 0, {}, QStringLiteral("p[i] > p[i-1]"), {}};
    case 6:
        return process(1, 6, statement(QStringLiteral("pp:=p[i]"), wording));
    case 7:
        return connector(Symbol::ConnectorOut, 1, 7, 1);
    case 8:
        return connector(Symbol::ConnectorIn, 2, 1, 1);
    case 9:
        return process(2, 2, statement(QStringLiteral("p[i]:=p[i-1]"), wording));
    case 10:
        return process(2, 3, statement(QStringLiteral("p[i-1]:=pp"), wording));
    case 11:
        return process(2, 4,
                       statement(ProgramNames::swapFlag() + QStringLiteral(":=true"), wording));
    case 12:
        return SortBlock{Symbol::LoopEnd,
                         2,
                         5,
                         {-1, 1, -1, 1},
                         0,
                         //: The loop end's first line; the leading spaces centre the word.
                         QCoreApplication::translate("SortChart", "    konec"),
                         //: The loop end's second line: ... of the loop (i follows).
                         QCoreApplication::translate("SortChart", "      cyklu"),
                         QStringLiteral("        i")};
    case 13:
        return SortBlock{Symbol::Decision,        2, 6, {-1, -1, -3, 1}, 0, {},
                         repeatQuestion(wording), {}};
    case 14:
        return connector(Symbol::ConnectorOut, 2, 7, 2);
    case 15:
        return connector(Symbol::ConnectorIn, 3, 1, 2);
    case 16:
        return SortBlock{Symbol::Output, 3, 2, {}, 0, {}, printText(), {}};
    case 17:
        return SortBlock{Symbol::EndTerminal, 3, 3, {}, 0, {}, {}, {}};
    }
    return std::nullopt;
}

} // namespace

void drawBlock(BlockPainter& painter, const SortBlock& block, int highlight) {
    const int c = block.column;
    const int r = block.row;
    const auto& b = block.branch;
    switch (block.symbol) {
    case Symbol::StartTerminal:
        painter.DrawStartTerminal(c, r, highlight);
        break;
    case Symbol::EndTerminal:
        painter.DrawEndTerminal(c, r, highlight);
        break;
    case Symbol::Process:
        painter.DrawProcessBlock(c, r, highlight, block.topText, block.middleText,
                                 block.bottomText);
        break;
    case Symbol::Subroutine:
        painter.DrawSubroutineBlock(c, r, highlight, block.topText, block.middleText,
                                    block.bottomText);
        break;
    case Symbol::Output:
        painter.DrawOutputBlock(c, r, highlight, block.topText, block.middleText, block.bottomText);
        break;
    case Symbol::ConnectorIn:
        painter.DrawConnectorIn(c, r, highlight, block.number);
        break;
    case Symbol::ConnectorOut:
        painter.DrawConnectorOut(c, r, highlight, block.number);
        break;
    case Symbol::Decision:
        painter.DrawDecisionBlock(c, r, highlight, b[0], b[1], b[2], b[3], block.topText,
                                  block.middleText, block.bottomText);
        break;
    case Symbol::LoopStart:
        painter.DrawLoopStartBlock(c, r, highlight, b[0], b[1], b[2], b[3], block.topText,
                                   block.middleText, block.bottomText);
        break;
    case Symbol::LoopEnd:
        painter.DrawLoopEndBlock(c, r, highlight, b[0], b[1], b[2], b[3], block.topText,
                                 block.middleText, block.bottomText);
        break;
    }
}

void drawSortBlock(BlockPainter& painter, int block, int highlight, int itemCount, Wording wording,
                   ProgramFault fault) {
    if (const auto row = sortBlock(block, itemCount, wording, fault)) {
        drawBlock(painter, *row, highlight);
    }
}

} // namespace SortChart
