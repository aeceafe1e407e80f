#pragma once

#include <QString>

#include <vector>

// A cell of the flowchart grid, counted from 1.
struct GridCell {
    int column = 0;
    int row = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The help texts of the taught program's blocks, as the program brings them:
// a description of each block's symbol type (shown on a left click) and an
// explanation of what the block does in this program (shown on a right
// click).
namespace BlockCatalogue {

// The cells of the chart's blocks, in block order, as the program places
// them.
std::vector<GridCell> blockCells();
// The cell of block `block`, counted from 1.
GridCell cellOf(int block);

// Empty for a cell where no block stands.
QString description(GridCell cell);

// An explanation may name the range of a loop, so it needs the item count n.
// Empty for a cell where no block stands.
QString explanation(GridCell cell, int itemCount);

} // namespace BlockCatalogue
