#pragma once

#include "model/SortProgram.h"
#include "model/TaughtProgram.h"

#include <optional>

// Teaches a program for one test, and the program's own sort again after it.
class TeachingForATest {
  public:
    explicit TeachingForATest(const Program& program) : error(TaughtProgram::teach(program)) {}
    ~TeachingForATest() { TaughtProgram::teach(SortProgram::program()); }
    TeachingForATest(const TeachingForATest&) = delete;
    TeachingForATest& operator=(const TeachingForATest&) = delete;

    // Why the program was refused; none when it is taught.
    std::optional<ProgramError> error;
};
