#pragma once

#include "flowchart/FlowGrid.h"
#include "model/Program.h"

#include <span>
#include <utility>
#include <vector>

// What a program's chart must satisfy as the window draws it, as plain
// checks beside the model's (ProgramChecks): each returns what fails, none
// when the chart passes.
namespace ChartChecks {

// Ways of the program that the chart does not show arriving at the block
// they name, each as (the block it leaves, the block it names): a line that
// ends elsewhere than on the named block's entry stub or outline, a
// connector that leads to no connector of its number, and a loop head whose
// exit is not the exit of the loop end that goes back to it, the one place
// the chart shows it.
std::vector<std::pair<int, int>> linesMissingTheirBlock(const Program& program,
                                                        const FlowGrid& grid);

// Lines, arrow heads included, that run through the box a block's outline
// fills, each as (the block the line leaves, the block it crosses). Lines
// may cross each other, and end on a box's edge.
std::vector<std::pair<int, int>> linesCrossingBlocks(const Program& program, const FlowGrid& grid);

// Blocks with a text whose letters, at one of the zooms (in per cent), do
// not stand inside the symbol's outline clear of its line, along the middle
// of their height, or reach its top or bottom line: in every wording the
// chart draws (SortChart::Wording), in the language the program speaks now,
// with the loop heads' bounds for ten numbers, where they are widest.
std::vector<int> blocksWithTextOutside(const Program& program, const FlowGrid& grid,
                                       std::span<const int> percents);

} // namespace ChartChecks
