#pragma once

// The steps of the animated run: one block of the sorting flowchart per step,
// then a step that clears the marks and a last one that ends the run.
namespace RunSteps {

enum Step : int {
    Start = 1,
    ReadValues,
    ClearSwapFlag,
    LoopStart,
    Compare,
    HoldValue,
    LeaveColumn1,
    EnterColumn2,
    MoveDown,
    PutBack,
    MarkSwap,
    LoopEnd,
    AskSwap,
    LeaveColumn2,
    EnterColumn3,
    Print,
    End,
    ClearMarks,
    Finish,
};

// What a step shows: the flowchart block highlighted and the listing line
// marked (Program::stepView). ClearMarks passes a block and a line that do
// not exist, so nothing stays highlighted; Finish redraws nothing.
struct StepView {
    int block;
    int listingLine;
};

// How many steps the longest run of itemCount numbers takes: numbers in
// ascending order, exchanged pair by pair in every pass but the last. Two
// opening steps, per pass its start, three steps per pair and its end, six
// more per exchange, six closing steps.
constexpr int mostSteps(int itemCount) {
    const int n = itemCount;
    return 2 + n * (2 + 3 * (n - 1)) + 6 * (n * (n - 1) / 2) + 6;
}

// How many steps the longest run of any program takes, right or with a
// planted fault: at most n + 1 passes, each exchanging at most every pair.
constexpr int mostStepsOfAnyProgram(int itemCount) {
    const int n = itemCount;
    return 2 + (n + 1) * (2 + 3 * (n - 1)) + 6 * (n + 1) * (n - 1) + 6;
}

} // namespace RunSteps
