#pragma once

#include "model/SortRunState.h"

#include <array>
#include <optional>
#include <vector>

// The questions of the practice "what comes next?": before which steps of the
// run a pupil is asked to predict it, and what the right answer is, read from
// the run's state before the step. One question at most stands before a step.
namespace PracticeQuestions {

enum class Kind {
    NextBlock,      // which block of the chart the next step shows
    Exchange,       // at a comparison: will p[i] and p[i-1] be exchanged?
    ArrayAfterPass, // at a pass's start: what will the array hold after it?
    AnotherPass,    // at the test of zmena: will another pass follow?
};
inline constexpr int kindCount = 4;

// Which kinds of question are asked, by their place in Kind.
using Kinds = std::array<bool, kindCount>;
inline constexpr Kinds allKinds{true, true, true, true};
inline bool asks(const Kinds& kinds, Kind kind) {
    return kinds[static_cast<std::size_t>(kind)];
}

// An answer, right or given: the field that the question's kind reads.
struct Answer {
    int block = 0;
    bool yes = false;
    std::vector<int> values;

    friend bool operator==(const Answer&, const Answer&) = default;
};

struct Question {
    Kind kind = Kind::NextBlock;
    Answer expected;
    // The cells a decision's question is about, p[k] as k.
    std::array<int, 2> cells{};
};

// The question that stands before the run's next step, n being the count the
// run sorts; none where no chosen kind asks. A comparison, a pass's start and
// the test of zmena ask their own kind. "Which block comes next?" is asked
// where the way through the chart forks (after a comparison, a loop end or
// the test of zmena), throughout the first pass and at the first pair of each
// later pass, and after every test of zmena: the later passes repeat the same
// forks pair by pair, and a question at each would bury the others.
std::optional<Question> before(const SortRunState& state, int itemCount, const Kinds& asked);

// p[1..n] once the round of the outermost loop that starts from this state
// is over, as the run will leave them.
std::vector<int> valuesAfterPass(const SortRunState& state, int itemCount);

bool isRight(const Question& question, const Answer& answer);

} // namespace PracticeQuestions
