#pragma once

#include "model/SortRunState.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Words of a program in both of the window's languages.
struct ProgramWords {
    std::string czech;
    std::string english;

    friend bool operator==(const ProgramWords&, const ProgramWords&) = default;
};

// What a block of a chart is: the symbol it is drawn with and what running
// it does.
enum class BlockKind {
    Start,
    End,
    ReadNumbers, // p[1..] take the run's numbers
    Assignment,  // `pp:=p[i];`, `zmena:=true;`, `k := k + 1`
    Decision,    // a condition: `p[i] > p[i-1]`, `je zmena?`
    LoopHead,    // `i := n downto 2 do`, `i := 1 to n do`
    LoopEnd,     // back to its loop head while the index has values left
    Print,
    ConnectorOut, // a numbered connector the chart leaves a column by
    ConnectorIn,  // and the one it enters the next column by
};

// What running a block does that its text does not say: the run's pace, what
// it counts, where the outermost loop's rounds begin and end, and the moves
// the picture makes ahead of the text.
struct BlockFacts {
    // The pace of the run from this step on; none keeps the pace it had.
    std::optional<RunPace> pace;
    // A decision whose answer says whether the pair it compares is exchanged.
    bool decidesExchange = false;
    // The block completes an exchange of a pair, or a shift of a value.
    bool countsExchange = false;
    bool countsShift = false;
    // A round of the outermost loop begins at this block, and is decided at
    // that one: a run that would begin round n + 2 stops.
    bool beginsPass = false;
    bool endsPass = false;
    // The loop head (a block number) whose index this block sets one step
    // before the head's first value, so that the head only steps it.
    int preparesLoop = 0;
    // A loop head that puts its new index in the loop index field and moves
    // the held cell beside the pair it names.
    bool showsLoopIndex = false;

    friend bool operator==(const BlockFacts&, const BlockFacts&) = default;
};

// One block of a program's chart. Blocks are numbered from 1 in the order the
// chart is built; a connection names a block by its number, 0 for none.
struct ProgramBlock {
    BlockKind kind = BlockKind::Start;
    // The text in the program's own words (the Czech names of the variables);
    // a loop head's and the listing's `n` is drawn as the number it stands for.
    std::string text;
    // The cell of the chart's grid, counted from 1.
    int column = 0;
    int row = 0;
    // The way on: a decision's yes, a loop head's body, a loop end's exit.
    int next = 0;
    // A decision's no, a loop head's exit, a loop end's way back to its head.
    int branch = 0;
    // The chart's lines out of a decision or a loop block, as its symbol
    // routine takes them; a connector's number.
    std::array<int, 4> route{};
    int connector = 0;
    // The listing lines the block stands for (a fault or a change edits them
    // with the block), and the line a step at the block marks.
    std::vector<int> listingLines;
    int markedLine = 0;
    BlockFacts facts;
    // The help a click on the block shows: what its symbol is for (left
    // button) and what the block does in this program (right button), where
    // `{n}` and `{n-1}` are the numbers they come to.
    ProgramWords symbolHelp;
    ProgramWords help;

    friend bool operator==(const ProgramBlock&, const ProgramBlock&) = default;
};
