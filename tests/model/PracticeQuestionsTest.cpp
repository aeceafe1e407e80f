#include "model/PracticeQuestions.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace RunSteps;
using PracticeQuestions::Kind;

// The runs the questions are checked on: every n, on a few seeds and on the
// best and the worst case, and numbers typed in with an equal pair, which
// the comparison leaves where it stands.
struct PracticeCase {
    int itemCount;
    NumberChoice::Kind numbers;
    unsigned seed;
    std::vector<int> given = {};
};

std::vector<PracticeCase> practiceCases() {
    std::vector<PracticeCase> cases;
    for (int n = 2; n <= 10; ++n) {
        for (const unsigned seed : {1u, 7u, 2026u}) {
            cases.push_back({n, NumberChoice::Kind::Random, seed});
        }
        cases.push_back({n, NumberChoice::Kind::BestCase, 5u});
        cases.push_back({n, NumberChoice::Kind::WorstCase, 5u});
    }
    cases.push_back({3, NumberChoice::Kind::Given, 1u, {7, 3, 3}});
    cases.push_back({4, NumberChoice::Kind::Given, 1u, {5, 5, 8, 5}});
    return cases;
}

std::string describeCase(const PracticeCase& c) {
    return "n=" + std::to_string(c.itemCount) +
           " numbers=" + std::to_string(static_cast<int>(c.numbers)) +
           " seed=" + std::to_string(c.seed);
}

// A run on its own seeded generator, started as the window starts one.
struct PracticeSeededRun {
    explicit PracticeSeededRun(const PracticeCase& c)
        : generator(c.seed), run([this] { return int(generator() % 100); }) {
        run.setNumberChoice({c.numbers, c.given});
        run.start();
    }
    std::mt19937 generator;
    SortRun run;
};

std::vector<int> practiceArray(const SortRunState& state, int n) {
    std::vector<int> values;
    for (int k = 1; k <= n; ++k) {
        values.push_back(state.values[k]);
    }
    return values;
}

// What the run then does, read from a copy of it stepped on: the question's
// right answer must be exactly that.
void expectRunBearsOut(const PracticeQuestions::Question& question, const SortRun& before, int n) {
    SortRun after = before;
    const RunStepChange next = after.advance(n);
    switch (question.kind) {
    case Kind::NextBlock:
        ASSERT_TRUE(next.view);
        EXPECT_EQ(next.view->block, question.expected.block);
        break;
    case Kind::Exchange: {
        ASSERT_EQ(next.step, Compare);
        const int exchangesBefore = after.state().statistics.exchanges;
        while (after.state().lastStep != LoopEnd) {
            after.advance(n);
        }
        EXPECT_EQ(after.state().statistics.exchanges > exchangesBefore, question.expected.yes);
        break;
    }
    case Kind::ArrayAfterPass:
        ASSERT_EQ(next.step, ClearSwapFlag);
        while (after.state().lastStep != AskSwap) {
            after.advance(n);
        }
        EXPECT_EQ(practiceArray(after.state(), n), question.expected.values);
        break;
    case Kind::AnotherPass:
        ASSERT_EQ(next.step, AskSwap);
        EXPECT_EQ(after.advance(n).step == ClearSwapFlag, question.expected.yes);
        break;
    }
}

TEST(PracticeQuestionsTest, EveryRightAnswerIsWhatTheRunThenDoes) {
    for (const PracticeCase& c : practiceCases()) {
        SCOPED_TRACE(describeCase(c));
        PracticeSeededRun seeded(c);
        SortRun& run = seeded.run;
        std::array<int, PracticeQuestions::kindCount> asked{};
        while (run.state().lastStep != Finish) {
            const auto question =
                PracticeQuestions::before(run.state(), c.itemCount, PracticeQuestions::allKinds);
            if (question) {
                ++asked[static_cast<std::size_t>(question->kind)];
                expectRunBearsOut(*question, run, c.itemCount);
            }
            run.advance(c.itemCount);
        }
        const RunStatistics& totals = run.state().statistics;
        EXPECT_EQ(asked[std::size_t(Kind::Exchange)], totals.comparisons);
        EXPECT_EQ(asked[std::size_t(Kind::ArrayAfterPass)], totals.pass);
        EXPECT_EQ(asked[std::size_t(Kind::AnotherPass)], totals.pass);
        EXPECT_GT(asked[std::size_t(Kind::NextBlock)], 0);
    }
}

// With a kind left out, its points ask nothing or leave the block question
// to a fork; the kinds kept stand where they stood.
TEST(PracticeQuestionsTest, KindsLeftOutAreNeverAsked) {
    const PracticeCase c{6, NumberChoice::Kind::Random, 7u};
    for (int left = 0; left < PracticeQuestions::kindCount; ++left) {
        SCOPED_TRACE(left);
        PracticeQuestions::Kinds kinds = PracticeQuestions::allKinds;
        kinds[std::size_t(left)] = false;
        PracticeSeededRun seeded(c);
        SortRun& run = seeded.run;
        while (run.state().lastStep != Finish) {
            const auto all =
                PracticeQuestions::before(run.state(), c.itemCount, PracticeQuestions::allKinds);
            const auto some = PracticeQuestions::before(run.state(), c.itemCount, kinds);
            if (some) {
                EXPECT_NE(static_cast<int>(some->kind), left);
                expectRunBearsOut(*some, run, c.itemCount);
            }
            if (all && static_cast<int>(all->kind) != left) {
                ASSERT_TRUE(some);
                EXPECT_EQ(some->kind, all->kind);
            }
            run.advance(c.itemCount);
        }
    }
}

// The block question stands at the forks of the first pass, at the first
// pair of every later pass and after every test of zmena, and nowhere else:
// on the longest run of ten numbers, far fewer than its hundreds of steps.
TEST(PracticeQuestionsTest, TheBlockQuestionStandsOnlyAtForks) {
    const PracticeCase c{10, NumberChoice::Kind::WorstCase, 3u};
    PracticeSeededRun seeded(c);
    SortRun& run = seeded.run;
    PracticeQuestions::Kinds onlyBlocks{};
    onlyBlocks[std::size_t(Kind::NextBlock)] = true;
    int questions = 0;
    while (run.state().lastStep != Finish) {
        const SortRunState& state = run.state();
        const bool fork =
            state.lastStep == Compare || state.lastStep == LoopEnd || state.lastStep == AskSwap;
        const bool asked = PracticeQuestions::before(state, c.itemCount, onlyBlocks).has_value();
        const bool expected = fork && (state.lastStep == AskSwap || state.statistics.pass == 1 ||
                                       state.loopIndex == c.itemCount);
        EXPECT_EQ(asked, expected) << "after step " << state.lastStep;
        questions += asked ? 1 : 0;
        run.advance(c.itemCount);
    }
    // 2 forks for each of the 9 pairs of the first pass, 2 for the first
    // pair of each of the 9 later passes, 1 after each of the 10 tests.
    EXPECT_EQ(questions, 2 * 9 + 2 * 9 + 10);
}

TEST(PracticeQuestionsTest, AnAnswerIsRightOnlyInTheFieldItsKindReads) {
    using PracticeQuestions::Answer;
    using PracticeQuestions::Question;
    const Question block{Kind::NextBlock, {6, false, {}}};
    const Question exchange{Kind::Exchange, {0, true, {}}};
    const Question array{Kind::ArrayAfterPass, {0, false, {9, 5, 3}}};
    struct Row {
        const Question& question;
        Answer answer;
        bool right;
    };
    const Row rows[] = {
        {block, {6, true, {1}}, true},        {block, {12, false, {}}, false},
        {exchange, {0, true, {}}, true},      {exchange, {6, false, {}}, false},
        {array, {0, false, {9, 5, 3}}, true}, {array, {0, true, {9, 3, 5}}, false},
        {array, {0, false, {9, 5}}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PracticeQuestions::isRight(row.question, row.answer), row.right);
    }
}

} // namespace
