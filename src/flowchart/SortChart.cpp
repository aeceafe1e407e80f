#include "flowchart/SortChart.h"

#include "flowchart/BlockPainter.h"
#include "flowchart/ProgramNames.h"
#include "model/TaughtProgram.h"

#include <QCoreApplication>

#include <cctype>
#include <string_view>

namespace SortChart {

namespace {

// The statements of the exchange end with a semicolon beside the listing;
// the chart built block by block writes them without.
QString statement(const std::string& text, Wording wording) {
    QString shown = ProgramNames::shown(text);
    if (wording == Wording::Construction && shown.endsWith(QLatin1Char(';'))) {
        shown.chop(1);
    }
    return shown;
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

// The value of a loop bound: n, a number, or n with a number added or taken
// away, as the loop head's upper line shows it.
int boundValue(std::string_view bound, int itemCount) {
    int value = 0;
    int sign = 1;
    std::size_t at = 0;
    while (at < bound.size()) {
        const char c = bound[at];
        if (c == '+' || c == '-') {
            sign = c == '-' ? -1 : 1;
            ++at;
        } else if (c == 'n') {
            value += sign * itemCount;
            ++at;
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            int number = 0;
            while (at < bound.size() && std::isdigit(static_cast<unsigned char>(bound[at])) != 0) {
                number = 10 * number + (bound[at] - '0');
                ++at;
            }
            value += sign * number;
        } else {
            ++at;
        }
    }
    return value;
}

// A loop head `i := a downto b do` is drawn on two lines: the index and its
// first value as a number, then the direction, the last value and `do`.
void splitLoopHead(const std::string& text, int itemCount, SortBlock& row) {
    std::string_view head = text;
    const std::size_t assign = head.find(":=");
    std::size_t direction = head.find(" downto ");
    if (direction == std::string_view::npos) {
        direction = head.find(" to ");
    }
    if (assign == std::string_view::npos || direction == std::string_view::npos) {
        row.middleText = QString::fromStdString(text);
        return;
    }
    const std::string index(head.substr(0, head.find_last_not_of(' ', assign - 1) + 1));
    row.topText = QStringLiteral(" %1 := %2")
                      .arg(QString::fromStdString(index))
                      .arg(boundValue(head.substr(assign + 2, direction - assign - 2), itemCount));
    row.middleText = QString::fromStdString(std::string(head.substr(direction + 1)));
}

// The block's symbol in its cell with its lines out, no text yet.
SortBlock placedBlock(Symbol symbol, const ProgramBlock& block) {
    return {symbol, block.column, block.row, block.route, block.connector, {}, {}, {}};
}

} // namespace

SortBlock chartBlock(const ProgramBlock& block, int itemCount, Wording wording) {
    switch (block.kind) {
    case BlockKind::Start:
        return placedBlock(Symbol::StartTerminal, block);
    case BlockKind::End:
        return placedBlock(Symbol::EndTerminal, block);
    case BlockKind::ReadNumbers: {
        SortBlock row = placedBlock(Symbol::Subroutine, block);
        //: The subroutine block's first line: read ...
        row.topText = QCoreApplication::translate("SortChart", "Načti");
        //: ... the values of ... (the procedure's name follows)
        row.middleText = QCoreApplication::translate("SortChart", "hodnoty");
        row.bottomText = ProgramNames::fillProcedure();
        return row;
    }
    case BlockKind::Assignment: {
        SortBlock row = placedBlock(Symbol::Process, block);
        row.middleText = statement(block.text, wording);
        return row;
    }
    case BlockKind::Decision: {
        SortBlock row = placedBlock(Symbol::Decision, block);
        // The question of the repeat test is asked in words of the reader's
        // language; a comparison is drawn as it is written.
        row.middleText = block.text.starts_with("je ") ? repeatQuestion(wording)
                                                       : statement(block.text, wording);
        return row;
    }
    case BlockKind::LoopHead: {
        SortBlock row = placedBlock(Symbol::LoopStart, block);
        splitLoopHead(block.text, itemCount, row);
        return row;
    }
    case BlockKind::LoopEnd: {
        SortBlock row = placedBlock(Symbol::LoopEnd, block);
        //: The loop end's first line; the leading spaces centre the word.
        row.topText = QCoreApplication::translate("SortChart", "    konec");
        //: The loop end's second line: ... of the loop (i follows).
        row.middleText = QCoreApplication::translate("SortChart", "      cyklu");
        row.bottomText = QStringLiteral("        i");
        return row;
    }
    case BlockKind::Print: {
        SortBlock row = placedBlock(Symbol::Output, block);
        row.middleText = printText();
        return row;
    }
    case BlockKind::ConnectorOut:
        return placedBlock(Symbol::ConnectorOut, block);
    case BlockKind::ConnectorIn:
        return placedBlock(Symbol::ConnectorIn, block);
    }
    return {};
}

std::optional<SortBlock> sortBlock(int block, int itemCount, Wording wording, ProgramFault fault) {
    const Program& program = TaughtProgram::compiled(fault).program;
    if (block < 1 || block > program.blockCount()) {
        return std::nullopt;
    }
    return chartBlock(program.block(block), itemCount, wording);
}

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
