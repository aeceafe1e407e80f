#pragma once

#include "model/ProgramBlock.h"
#include "model/ProgramFault.h"

#include <QString>

#include <array>
#include <optional>

class BlockPainter;

// The 17 blocks of the sorting flowchart, numbered 1 to 17 in drawing order:
// column 1 from the start to connector 1, column 2 with the exchange, the
// loop end and the repeat test, column 3 with the output and the end.
namespace SortChart {

constexpr int blockCount = 17;

enum class Symbol {
    StartTerminal,
    EndTerminal,
    Process,
    Subroutine,
    Output,
    ConnectorIn,
    ConnectorOut,
    Decision,
    LoopStart,
    LoopEnd,
};

// The chart comes in three wordings: the one built block by block writes its
// statements without semicolons; the one beside the listing writes them with
// semicolons and asks "není zmena" in its first pass, " je zmena?" in the
// pass that stays visible.
enum class Wording { Construction, ListingFirstPass, Listing };

// One row of the block table: the cell, the symbol routine and the arguments
// that follow the highlight flag. `branch` holds the decision's and loop
// ends' four integers; `number` is a connector's number.
struct SortBlock {
    Symbol symbol = Symbol::Process;
    int column = 0;
    int row = 0;
    std::array<int, 4> branch{};
    int number = 0;
    QString topText;
    QString middleText;
    QString bottomText;
};

// A block of a program as the chart draws it for the item count n shown in a
// loop head: its symbol by its kind, its cell, its lines out and its text.
SortBlock chartBlock(const ProgramBlock& block, int itemCount, Wording wording);

// Block `block` of the sorting program (SortProgram) for the item count n
// shown in the loop start: its symbol by its kind, its cell, its lines out
// and its text; nothing for a number outside the program. A planted fault's
// edit changes the text of its block, and nothing else: the block is drawn
// as any other.
std::optional<SortBlock> sortBlock(int block, int itemCount, Wording wording,
                                   ProgramFault fault = ProgramFault::None);

// Draws one block through its symbol routine; a number outside 1 to 17 draws
// nothing.
void drawBlock(BlockPainter& painter, const SortBlock& block, int highlight);
void drawSortBlock(BlockPainter& painter, int block, int highlight, int itemCount, Wording wording,
                   ProgramFault fault = ProgramFault::None);

} // namespace SortChart
