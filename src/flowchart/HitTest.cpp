#include "flowchart/HitTest.h"

namespace {

// The block box's corners are those handed to the canvas; a click on either
// bound still belongs to the block.
bool boxHolds(const CornerBox& box, int x, int y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

} // namespace

std::optional<GridCell> hitTestBlock(FlowGrid grid, const OneBasedGrid<bool, 10, 10>& blockExists,
                                     ConstructionStepButton stepButton, int x, int y) {
    if (stepButton == ConstructionStepButton::Enabled) {
        return std::nullopt;
    }
    for (int column = 1; column <= 3; ++column) {
        for (int row = 1; row <= 7; ++row) {
            if (boxHolds(blockBox(grid, column, row), x, y) && blockExists.at(column, row)) {
                return GridCell{column, row};
            }
        }
    }
    return std::nullopt;
}
