#pragma once

#include "model/Walkthrough.h"

#include <optional>

// Every command that moves a walkthrough, as the walkthrough list is given it.
enum class WalkthroughCommand {
    Start,      // its start button
    TimerStep,  // one step by its timer
    ButtonStep, // one step by its "Krok dál"
    StepBack,
    Pause,
    Restart,
    RepeatRun, // the run again on the numbers it last read
    MoveRun,   // the run moved along its steps at once
};

struct WalkthroughRequest {
    WalkthroughCommand command;
    Walkthrough walkthrough;
    // For the run's steps and moves: how many steps from its start the run
    // would stand at afterwards, where that is known beforehand.
    std::optional<int> steps = std::nullopt;
};

// Asked by the walkthrough list before every command: whatever holds the
// walkthroughs for a while (a mode of the window) answers here, so that the
// menus, the keys and the buttons all follow one rule.
class WalkthroughGate {
  public:
    virtual ~WalkthroughGate() = default;
    // Whether the command is offered now: the menus and keys enable it.
    virtual bool offers(const WalkthroughRequest& request) const = 0;
    // The command is being given; what is refused is not done. It may act
    // first, for example leave the mode that held the picture.
    virtual bool admits(const WalkthroughRequest& request) = 0;
};
