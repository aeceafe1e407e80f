#include "model/RunSteps.h"

#include <array>

namespace RunSteps {

std::optional<StepView> stepView(int step) {
    // The listing line of each step; the block number is the step number.
    static constexpr std::array<int, ClearMarks> listingLines = {
        5, 6, 8, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 17, 17, 19, 20, 21};
    if (step < Start || step > ClearMarks) {
        return std::nullopt;
    }
    return StepView{step, listingLines[step - 1]};
}

} // namespace RunSteps
