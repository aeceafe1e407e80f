/*
 * Looks up a program's variables and steps, and makes edited copies.
 */
#include "model/Program.h"

int Program::variableIndex(const std::string& name) const {
    for (std::size_t k = 0; k < variables.size(); ++k) {
        if (variables[k].name == name) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

std::optional<RunSteps::StepView> Program::stepView(int step) const {
    if (step < 1) {
        return std::nullopt;
    }
    if (step <= blockCount()) {
        return RunSteps::StepView{step, block(step).markedLine};
    }
    // Steps run on past the blocks into the closing marks: with 17 blocks, step 18 is closing 1
    // and reads element 0.
    const int closing = step - blockCount();
    if (closing <= static_cast<int>(closingMarks.size())) {
        return RunSteps::StepView{step, closingMarks[std::size_t(closing - 1)]};
    }
    return std::nullopt;
}

Program Program::edited(const ProgramEdit& edit) const {
    // Works on a copy, so this program stays unchanged; a block or line number out of range, such
    // as 0, leaves that part as it was.
    Program result = *this;
    if (edit.block >= 1 && edit.block <= blockCount()) {
        result.blocks[std::size_t(edit.block - 1)].text = edit.blockText;
    }
    if (edit.listingLine >= 1 && edit.listingLine <= static_cast<int>(listing.size())) {
        result.listing[std::size_t(edit.listingLine - 1)] = edit.line;
    }
    return result;
}
