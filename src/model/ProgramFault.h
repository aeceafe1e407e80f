#pragma once

// A fault planted in the program the lessons teach, by its number among the
// program's planted faults (TaughtProgram says which): each a small, realistic slip in
// one block of the chart and the matching listing line, which the run
// executes step by step, so that each goes wrong in its own way. Number 0 is
// the right program.
struct ProgramFault {
    int number = 0;

    static const ProgramFault None;

    friend bool operator==(const ProgramFault&, const ProgramFault&) = default;
};

inline constexpr ProgramFault ProgramFault::None{};

namespace ProgramFaults {

inline int number(ProgramFault fault) {
    return fault.number;
}

} // namespace ProgramFaults
