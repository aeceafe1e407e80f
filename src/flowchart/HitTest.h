#pragma once

#include "flowchart/BlockCatalogue.h"
#include "flowchart/FlowGrid.h"
#include "model/OneBased.h"

#include <optional>

// Whether the construction walkthrough's step button can still add blocks:
// while it can, the chart is unfinished and clicks on it give no help.
enum class ConstructionStepButton { Enabled, Disabled };

// The block under the point (x, y) of Image1: the first cell of columns 1 to 3
// and rows 1 to 7 whose block box holds the point, both bounds included,
// whose block the catalogue knows, while the construction cannot add blocks.
// The boxes of neighbouring cells do not touch, so at most one cell fits.
std::optional<GridCell> hitTestBlock(FlowGrid grid, const OneBasedGrid<bool, 10, 10>& blockExists,
                                     ConstructionStepButton stepButton, int x, int y);
