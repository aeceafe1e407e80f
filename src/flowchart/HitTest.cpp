#include "flowchart/HitTest.h"

namespace {

bool boxHolds(FlowGrid grid, GridCell cell, int x, int y) {
    const int s = grid.scale;
    const int centreX = grid.originX + 10 * s * (cell.column - 1);
    const int centreY = grid.originY + 7 * s * (cell.row - 1);
    return x >= centreX - 3 * s && x <= centreX + 3 * s && y >= centreY - 2 * s &&
           y <= centreY + 2 * s;
}

} // namespace

std::optional<GridCell> hitTestBlock(FlowGrid grid, const OneBasedGrid<bool, 10, 10>& blockExists,
                                     ConstructionStepButton stepButton, int x, int y) {
    if (stepButton == ConstructionStepButton::Enabled) {
        return std::nullopt;
    }
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 7; ++row) {
            const GridCell cell{column, row};
            if (boxHolds(grid, cell, x, y) && blockExists.at(column, row)) {
                return cell;
            }
        }
    }
    return std::nullopt;
}
