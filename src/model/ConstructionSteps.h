#pragma once

// What one step of the construction walkthrough does. Steps 1 to 17 add
// blocks 1 to 17, each highlighted over the plain blocks before it; step 18
// shows the finished chart with nothing highlighted; step 19 ends the
// walkthrough.
struct ConstructionStep {
    enum class Action { None, SetOneSecondPace, Finish };

    // Blocks 1 to plainBlocks are drawn plain, in block order.
    int plainBlocks = 0;
    // Then this block is drawn highlighted; 0 for none.
    int highlightedBlock = 0;
    Action action = Action::None;

    friend bool operator==(const ConstructionStep&, const ConstructionStep&) = default;
};

// Any step number outside 1 to 19 does nothing.
ConstructionStep constructionStep(int step);
