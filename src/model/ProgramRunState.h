#pragma once

#include "model/BlockCode.h"
#include "model/SortRunState.h"
#include "model/StepAction.h"

#include <array>

// What a program's run has counted, by one rule for every program.
struct ProgramCounts {
    // Rounds of the outermost loop begun.
    int passes = 0;
    // Comparisons of two values of p or pp; tests of an index do not count.
    int comparisons = 0;
    // Values written into p[] or pp after the numbers were read.
    int assignments = 0;
    // At the blocks the program marks as completing one.
    int exchanges = 0;
    int shifts = 0;

    friend bool operator==(const ProgramCounts&, const ProgramCounts&) = default;
};

// Why a program's run ended.
enum class RunStop {
    None,
    Finished,
    // The outermost loop would begin round n + 2: no sort needs that many.
    PassLimit,
    // An index left the array, p[1..] as long as the numbers read.
    IndexOutside,
    // Ten times the steps of the longest right run of n numbers, and no end.
    StepBudget,
};

// Everything a program's run knows after a step.
struct ProgramRunState {
    static constexpr int mostItems = 30;

    // The step last taken (0 before the first) and the step to come; block
    // k is step k, the steps after the end block follow them.
    int lastStep = 0;
    int nextStep = 1;
    int stepsTaken = 0;
    // p[1..mostItems] at p[1..]; p[0] is never read.
    std::array<int, mostItems + 1> p{};
    std::array<int, CompiledProgram::mostVariables> variables{};
    ProgramCounts counts;
    // The loop index the picture shows, set by the loop heads that show it.
    int shownLoopIndex = 0;
    bool heldValueShown = false;
    BlinkingArrows blinking;
    RunPace pace = RunPace::Normal;
    RunStop stop = RunStop::None;
    // What the last step did with the values.
    StepAction action;

    friend bool operator==(const ProgramRunState&, const ProgramRunState&) = default;
};
