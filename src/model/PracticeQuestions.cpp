#include "model/PracticeQuestions.h"

#include "model/RunSteps.h"
#include "model/TaughtProgram.h"

#include <utility>

using namespace RunSteps;

namespace PracticeQuestions {

namespace {

// The chart's blocks are numbered 1 to 17; the step that clears the marks
// shows none.
constexpr int lastBlock = End;

// A step after which the chart offers two ways on.
bool isFork(int step) {
    return step == Compare || step == LoopEnd || step == AskSwap;
}

bool asksNextBlock(const SortRunState& state, int itemCount) {
    if (!isFork(state.lastStep)) {
        return false;
    }
    const bool firstPair = state.loopIndex == itemCount;
    return state.lastStep == AskSwap || state.statistics.pass == 1 || firstPair;
}

std::optional<Question> ownQuestion(const SortRunState& state, int itemCount, int next) {
    const int i = state.loopIndex;
    switch (next) {
    case ClearSwapFlag:
        return Question{Kind::ArrayAfterPass, {0, false, valuesAfterPass(state, itemCount)}};
    case Compare:
        return Question{Kind::Exchange, {0, state.values[i] > state.values[i - 1], {}}};
    case AskSwap:
        return Question{Kind::AnotherPass, {0, state.swapFlag, {}}};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Question> before(const SortRunState& state, int itemCount, const Kinds& asked) {
    if (state.lastStep >= Finish) {
        return std::nullopt;
    }
    const int next = state.runStep + 1;
    if (auto own = ownQuestion(state, itemCount, next); own && asks(asked, own->kind)) {
        return own;
    }
    const std::optional<StepView> view = TaughtProgram::program().stepView(next);
    const bool onChart = view && view->block <= lastBlock;
    if (asks(asked, Kind::NextBlock) && onChart && asksNextBlock(state, itemCount)) {
        return Question{Kind::NextBlock, {view->block, false, {}}};
    }
    return std::nullopt;
}

std::vector<int> valuesAfterPass(const SortRunState& state, int itemCount) {
    std::vector<int> p;
    for (int k = 1; k <= itemCount; ++k) {
        p.push_back(state.values[k]);
    }
    for (std::size_t i = p.size(); i >= 2; --i) {
        if (p[i - 1] > p[i - 2]) {
            std::swap(p[i - 1], p[i - 2]);
        }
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
