#pragma once

#include <QString>

#include <array>

// A cell of the flowchart grid, counted from 1.
struct GridCell {
    int column = 0;
    int row = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The help texts of the sorting chart's blocks: a description of each
// block's symbol type (shown on a left click) and an explanation of what the
// block does in this program (shown on a right click).
namespace BlockCatalogue {

// The cells of the chart's 17 blocks, in block order, as the sorting program
// (SortProgram) places them.
const std::array<GridCell, 17>& blockCells();

// Empty for a cell where no block stands.
QString description(GridCell cell);

// The loop start's explanation names the range of the loop, so it needs the
// item count n. Empty for a cell where no block stands.
QString explanation(GridCell cell, int itemCount);

} // namespace BlockCatalogue
