#include "model/Program.h"

int Program::variableIndex(const std::string& name) const {
    for (std::size_t k = 0; k < variables.size(); ++k) {
        if (variables[k].name == name) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

Program Program::edited(const ProgramEdit& edit) const {
    Program result = *this;
    if (edit.block >= 1 && edit.block <= blockCount()) {
        result.blocks[std::size_t(edit.block - 1)].text = edit.blockText;
    }
    if (edit.listingLine >= 1 && edit.listingLine <= static_cast<int>(listing.size())) {
        result.listing[std::size_t(edit.listingLine - 1)] = edit.line;
    }
    return result;
}
