#pragma once

#include "model/BlockParser.h"
#include "model/Program.h"
#include "model/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Small programs written for the tests, in the chart's language: the blocks
// stand down the grid's columns, seven to a column, each marking a listing
// line of its own, with the variables i, k, n, pp, zmena and p.
namespace SmallPrograms {

inline ProgramBlock block(BlockKind kind, std::string text, int next, int branch = 0) {
    ProgramBlock result;
    result.kind = kind;
    result.text = std::move(text);
    result.next = next;
    result.branch = branch;
    return result;
}

inline Program program(std::vector<ProgramBlock> blocks) {
    using Kind = ProgramVariable::Kind;
    Program result;
    result.name = {"Zkouška", "Trial"};
    result.variables = {{"i", Kind::Integer}, {"k", Kind::Integer},  {"n", Kind::ItemCount},
                        {"pp", Kind::Held},   {"zmena", Kind::Flag}, {"p", Kind::Array}};
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        ProgramBlock& each = blocks[k];
        each.column = static_cast<int>(k) / 7 + 1;
        each.row = static_cast<int>(k) % 7 + 1;
        each.markedLine = static_cast<int>(k) + 1;
        each.listingLines = {each.markedLine};
        result.listing.push_back({0, each.text});
    }
    result.blocks = std::move(blocks);
    result.closingMarks = {static_cast<int>(result.blocks.size()) + 1};
    return result;
}

inline CompiledProgram compiled(const Program& program) {
    auto result = BlockParser::compile(program);
    if (const auto* error = std::get_if<ProgramError>(&result)) {
        ADD_FAILURE() << "block " << error->block << " \"" << error->text << "\" at "
                      << error->position;
        return {};
    }
    return std::get<CompiledProgram>(std::move(result));
}

// The blocks a run of the program passes, in order, with the changes.
struct Walk {
    std::vector<int> blocks;
    std::vector<RunStepChange> changes;
    ProgramRunState end;
};

inline Walk walk(const CompiledProgram& program, const std::vector<int>& numbers, int n) {
    ProgramRun run(program);
    run.start(numbers);
    Walk result;
    for (int guard = 0; guard < 100000 && !run.isOver(); ++guard) {
        result.changes.push_back(run.advance(n));
        if (run.state().lastStep <= program.program.blockCount()) {
            result.blocks.push_back(run.state().lastStep);
        }
    }
    result.end = run.state();
    return result;
}

inline int valueOf(const Walk& walk, const Program& program, const char* name) {
    return walk.end.variables[std::size_t(program.variableIndex(name))];
}

} // namespace SmallPrograms
