#pragma once

#include "model/RunSteps.h"
#include "model/SortRunState.h"

#include <optional>

// What one step of the run changed, for the window to show in the order the
// program has always drawn it: the block and listing line, then the loop
// index and the held value, then the arrows, the pace and the end.
struct RunStepChange {
    enum class Arrow { Right, Down, Left };
    // A value moved from cell to cell, p[k] as k and the held value as 0.
    struct Transfer {
        static constexpr int heldCell = 0;
        int from = 0;
        int to = 0;

        friend bool operator==(const Transfer&, const Transfer&) = default;
    };

    // The step executed, before any jump.
    int step = 0;
    // The block to highlight and the listing line to mark; none for the last
    // step, which leaves the picture as it is.
    std::optional<RunSteps::StepView> view;
    // A loop start: the new loop index for its field and the held-value cell.
    std::optional<int> loopIndex;
    // pp was taken from p[i]: the number to write on the held-value cell.
    std::optional<int> heldValue;
    // The arrow that stops blinking, the down arrow to erase where it stood,
    // the arrow that starts blinking.
    std::optional<Arrow> stoppedArrow;
    bool eraseDownArrow = false;
    std::optional<Arrow> startedArrow;
    // The value this step moved, whether or not the picture has an arrow for
    // it: the arrow that starts blinking is the picture's own for it.
    std::optional<Transfer> transfer;
    std::optional<RunPace> pace;
    // The left and right arrows are wiped off their strip.
    bool clearArrowStrip = false;
    bool ended = false;
};
