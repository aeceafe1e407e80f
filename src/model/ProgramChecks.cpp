/*
 * Examines a finished program's chart without changing it, collecting in ascending order the
 * numbers of blocks that break a rule. The flow checks share one view of which exits matter for
 * each block kind: unreachableBlocks walks those exits from block 1, and blocksMissingAWay tests
 * that they lead to real blocks. The layout checks compare grid cells alone and ignore the
 * connections.
 */
#include "model/ProgramChecks.h"

namespace ProgramChecks {

namespace {

// The chart's grid: three columns of seven rows.
constexpr int gridColumns = 3;
constexpr int gridRows = 7;

// Guards calls to Program::block, which subtracts one and indexes without a range test; 0, the
// mark for no connection, fails here too.
bool namesABlock(const Program& program, int number) {
    return number >= 1 && number <= program.blockCount();
}

// The ways out of a block its kind has, 0 where it has none.
std::pair<int, int> waysOut(const ProgramBlock& block) {
    // A branch stored on a kind that has none, such as an assignment, is dropped here, so it can't
    // make a block count as reached.
    switch (block.kind) {
    case BlockKind::End:
        return {0, 0};
    case BlockKind::Decision:
    case BlockKind::LoopHead:
    case BlockKind::LoopEnd:
        return {block.next, block.branch};
    default:
        return {block.next, 0};
    }
}

bool hasEveryWay(const Program& program, const ProgramBlock& block) {
    switch (block.kind) {
    case BlockKind::End:
        return true;
    case BlockKind::Decision:
    case BlockKind::LoopHead:
        return namesABlock(program, block.next) && namesABlock(program, block.branch);
    case BlockKind::LoopEnd:
        // The range tests must stand before this lookup, since && stops at the first failure and
        // block() must not see a branch of 0.
        return namesABlock(program, block.next) && namesABlock(program, block.branch) &&
               program.block(block.branch).kind == BlockKind::LoopHead;
    default:
        return namesABlock(program, block.next);
    }
}

} // namespace

std::vector<int> unreachableBlocks(const Program& program) {
    const int count = program.blockCount();
    // One slot more than there are blocks lets a block's number index it directly; slot 0 stays
    // unused.
    std::vector<bool> reached(std::size_t(count + 1), false);
    std::vector<int> waiting;
    if (count > 0) {
        waiting.push_back(1);
        reached[1] = true;
    }
    while (!waiting.empty()) {
        const int number = waiting.back();
        waiting.pop_back();
        const auto [next, branch] = waysOut(program.block(number));
        for (const int way : {next, branch}) {
            // A block is marked when it is queued, not when it is taken out, so it waits at most
            // once and the walk ends even though loops lead back.
            if (namesABlock(program, way) && !reached[std::size_t(way)]) {
                reached[std::size_t(way)] = true;
                waiting.push_back(way);
            }
        }
    }
    std::vector<int> unreached;
    for (int number = 1; number <= count; ++number) {
        if (!reached[std::size_t(number)]) {
            unreached.push_back(number);
        }
    }
    return unreached;
}

std::vector<int> blocksMissingAWay(const Program& program) {
    std::vector<int> missing;
    for (int number = 1; number <= program.blockCount(); ++number) {
        if (!hasEveryWay(program, program.block(number))) {
            missing.push_back(number);
        }
    }
    return missing;
}

std::vector<std::pair<int, int>> overlappingBlocks(const Program& program) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= program.blockCount(); ++a) {
        // Starting at a + 1 reports a pair once, lower number first; three blocks in one cell give
        // three pairs.
        for (int b = a + 1; b <= program.blockCount(); ++b) {
            const ProgramBlock& first = program.block(a);
            const ProgramBlock& second = program.block(b);
            if (first.column == second.column && first.row == second.row) {
                pairs.emplace_back(a, b);
            }
        }
    }
    return pairs;
}

std::vector<int> blocksOffTheGrid(const Program& program) {
    std::vector<int> off;
    for (int number = 1; number <= program.blockCount(); ++number) {
        const ProgramBlock& block = program.block(number);
        if (block.column < 1 || block.column > gridColumns || block.row < 1 ||
            block.row > gridRows) {
            off.push_back(number);
        }
    }
    return off;
}

} // namespace ProgramChecks
