/*
 * Finds the taught program's blocks by cell or by number and returns their places and help texts,
 * asking for the program on each call and keeping no copy here.
 */
#include "flowchart/BlockCatalogue.h"

#include "flowchart/ProgramNames.h"
#include "model/TaughtProgram.h"

namespace BlockCatalogue {

namespace {

// The first block placed in the cell wins; null means the cell is empty, so both text lookups test
// for it.
const ProgramBlock* blockAt(GridCell cell) {
    const Program& program = TaughtProgram::program();
    for (const ProgramBlock& block : program.blocks) {
        if (block.column == cell.column && block.row == cell.row) {
            return &block;
        }
    }
    return nullptr;
}

} // namespace

std::vector<GridCell> blockCells() {
    std::vector<GridCell> cells;
    for (const ProgramBlock& block : TaughtProgram::program().blocks) {
        cells.push_back({block.column, block.row});
    }
    return cells;
}

GridCell cellOf(int block) {
    const ProgramBlock& placed = TaughtProgram::program().block(block);
    return {placed.column, placed.row};
}

QString description(GridCell cell) {
    const ProgramBlock* block = blockAt(cell);
    return block ? ProgramNames::shown(block->symbolHelp) : QString();
}

QString explanation(GridCell cell, int itemCount) {
    const ProgramBlock* block = blockAt(cell);
    if (!block) {
        return {};
    }
    // The marks are filled in after the text is chosen: with 10 items, {n-1} becomes 9 and {n}
    // becomes 10.
    return ProgramNames::shown(block->help)
        .replace(QStringLiteral("{n-1}"), QString::number(itemCount - 1))
        .replace(QStringLiteral("{n}"), QString::number(itemCount));
}

} // namespace BlockCatalogue
