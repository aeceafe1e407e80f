/*
 * Chooses the question before the next step and works out a decision's or a pass's answer by
 * running ahead from the given state, which is taken as const. ownQuestion looks at the block
 * about to run, asksNextBlock at the one just run; the own question wins, and isRight later
 * compares the one field its kind uses.
 */
#include "model/PracticeQuestions.h"

#include "model/SortRun.h"
#include "model/TaughtProgram.h"

namespace PracticeQuestions {

namespace {

// Null for step 0 and for steps past the last block, so callers must test it.
const ProgramBlock* blockAt(const SortRunState& state, int step) {
    const Program& program = TaughtProgram::compiled(state.fault).program;
    return step >= 1 && step <= program.blockCount() ? &program.block(step) : nullptr;
}

// A block after which the chart offers two ways on.
bool isFork(const ProgramBlock* block) {
    return block && (block->kind == BlockKind::Decision || block->kind == BlockKind::LoopEnd);
}

bool asksNextBlock(const SortRunState& state, int itemCount) {
    const ProgramBlock* last = blockAt(state, state.lastStep);
    // A null block is no fork, so last can be read below.
    if (!isFork(last)) {
        return false;
    }
    // With n = 5, pass 2 asks while loopIndex is 5 and no longer at 4, unless the last block ended
    // a pass.
    const bool firstPair = state.loopIndex == itemCount;
    return last->facts.endsPass || state.statistics.pass == 1 || firstPair;
}

// What the decision about to run will answer, with the cells it compares.
Question decisionQuestion(Kind kind, const SortRunState& state, int itemCount) {
    // The predicate holds at once, so the run ahead stops with the decision's own action.
    const StepAction decided =
        SortRun::ahead(state, itemCount, [](const SortRunState&) { return true; }).action;
    Question question{kind, {0, decided.holds, {}}};
    question.cells = {decided.leftCell, decided.rightCell};
    return question;
}

std::optional<Question> ownQuestion(const SortRunState& state, int itemCount, int next) {
    const ProgramBlock* block = blockAt(state, next);
    if (!block) {
        return std::nullopt;
    }
    if (block->facts.beginsPass) {
        return Question{Kind::ArrayAfterPass, {0, false, valuesAfterPass(state, itemCount)}};
    }
    if (block->facts.decidesExchange) {
        return decisionQuestion(Kind::Exchange, state, itemCount);
    }
    if (block->facts.endsPass) {
        return decisionQuestion(Kind::AnotherPass, state, itemCount);
    }
    return std::nullopt;
}

} // namespace

std::optional<Question> before(const SortRunState& state, int itemCount, const Kinds& asked) {
    const Program& program = TaughtProgram::compiled(state.fault).program;
    if (state.lastStep > program.blockCount() || state.halt != RunHalt::None) {
        return std::nullopt;
    }
    const int next = state.runStep + 1;
    // An own question whose kind is switched off does not end the search: the step may still get a
    // NextBlock question.
    if (auto own = ownQuestion(state, itemCount, next); own && asks(asked, own->kind)) {
        return own;
    }
    if (asks(asked, Kind::NextBlock) && blockAt(state, next) && asksNextBlock(state, itemCount)) {
        return Question{Kind::NextBlock, {next, false, {}}};
    }
    return std::nullopt;
}

// The array as the round that begins next leaves it, when its end is tested.
std::vector<int> valuesAfterPass(const SortRunState& state, int itemCount) {
    const SortRunState after = SortRun::ahead(state, itemCount, [](const SortRunState& s) {
        const ProgramBlock* block = blockAt(s, s.lastStep);
        return block && block->facts.endsPass;
    });
    std::vector<int> p;
    // Cells count from 1, the returned vector from 0: cell 1 becomes element 0.
    for (int k = 1; k <= itemCount; ++k) {
        p.push_back(after.values[k]);
    }
    return p;
}

bool isRight(const Question& question, const Answer& answer) {
    switch (question.kind) {
    case Kind::NextBlock:
        return answer.block == question.expected.block;
    case Kind::Exchange:
    case Kind::AnotherPass:
        return answer.yes == question.expected.yes;
    case Kind::ArrayAfterPass:
        return answer.values == question.expected.values;
    }
    return false;
}

} // namespace PracticeQuestions
