/*
 * Maps a step number to what is drawn: step 5 gives blocks 1 to 4 plain and block 5 highlighted,
 * step 18 all 17 plain.
 */
#include "model/ConstructionSteps.h"

namespace {

constexpr int chartBlocks = 17;

} // namespace

ConstructionStep constructionStep(int step) {
    using Action = ConstructionStep::Action;
    if (step >= 1 && step <= chartBlocks) {
        return {step - 1, step, step == 1 ? Action::SetOneSecondPace : Action::None};
    }
    if (step == chartBlocks + 1) {
        return {chartBlocks, 0, Action::None};
    }
    if (step == chartBlocks + 2) {
        return {0, 0, Action::Finish};
    }
    return {};
}
