/*
 * Keeps the program in force, with a compiled version for the unchanged program and for each of
 * its faults, in one function-local static that the lookups read. teach() builds a complete
 * replacement first and assigns it only when every version has compiled. References and pointers
 * handed out lead into that static, so they must not be kept across a call of teach().
 */
#include "model/TaughtProgram.h"

#include "model/BlockParser.h"
#include "model/SortProgram.h"

#include <variant>
#include <vector>

namespace TaughtProgram {

namespace {

// The program taught and its versions compiled: the right one first, then
// one for each planted fault in its order.
struct Teaching {
    Program program;
    std::vector<CompiledProgram> compiled;
};

// The program and each fault planted in it, compiled; the first error.
std::variant<Teaching, ProgramError> compiledTeaching(const Program& program) {
    Teaching teaching{program, {}};
    // The empty edit stands first, so that compiled[0] is the program without a fault and
    // compiled[k] the one with fault k: 3 faults give 4 entries.
    std::vector<ProgramEdit> edits{ProgramEdit{}};
    for (const PlantedFault& fault : program.faults) {
        edits.push_back(fault.edit);
    }
    for (const ProgramEdit& edit : edits) {
        auto compiled = BlockParser::compile(program.edited(edit));
        if (const auto* error = std::get_if<ProgramError>(&compiled)) {
            return *error;
        }
        teaching.compiled.push_back(std::move(std::get<CompiledProgram>(compiled)));
    }
    return teaching;
}

Teaching& teaching() {
    // Compiled at the first call; std::get throws std::bad_variant_access if the built-in program
    // gave an error instead.
    static Teaching taught = std::get<Teaching>(compiledTeaching(SortProgram::program()));
    return taught;
}

} // namespace

const Program& program() {
    return teaching().program;
}

std::optional<ProgramError> teach(const Program& program) {
    auto compiled = compiledTeaching(program);
    if (const auto* error = std::get_if<ProgramError>(&compiled)) {
        return *error;
    }
    teaching() = std::move(std::get<Teaching>(compiled));
    return std::nullopt;
}

const PlantedFault* planted(ProgramFault fault) {
    const std::vector<PlantedFault>& faults = program().faults;
    if (fault.number < 1 || fault.number > static_cast<int>(faults.size())) {
        return nullptr;
    }
    return &faults[std::size_t(fault.number - 1)];
}

const CompiledProgram& compiled(ProgramFault fault) {
    const std::vector<CompiledProgram>& all = teaching().compiled;
    const bool known = fault.number >= 0 && fault.number < static_cast<int>(all.size());
    // An unknown number gets the right program; entry 0 exists because the empty edit is compiled
    // for every program.
    return all[known ? std::size_t(fault.number) : 0];
}

} // namespace TaughtProgram

namespace ProgramFaults {

int count() {
    return static_cast<int>(TaughtProgram::program().faults.size());
}

std::optional<ProgramFault> fromNumber(int number) {
    if (number < 0 || number > count()) {
        return std::nullopt;
    }
    return ProgramFault{number};
}

int faultyBlock(ProgramFault fault) {
    const PlantedFault* planted = TaughtProgram::planted(fault);
    return planted ? planted->edit.block : 0;
}

int faultyListingLine(ProgramFault fault) {
    const PlantedFault* planted = TaughtProgram::planted(fault);
    return planted ? planted->edit.listingLine : 0;
}

} // namespace ProgramFaults
