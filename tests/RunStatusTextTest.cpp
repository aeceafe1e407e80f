/*
 * The status text of a sorting run is checked here in both languages, first from bare counts and
 * then from a real run. The counts are given in the order passes, comparisons, swaps, and each
 * number picks the word form beside it. One wording serves a run in progress and another, led by
 * the sorted numbers, a run that has ended. The last test steps a run through its model to see
 * that the text changes from the first to the second at the right moment.
 */
#include "texts/RunStatusText.h"
#include "TestLanguage.h"
#include "model/SortRun.h"

#include <gtest/gtest.h>

namespace {

TEST(RunStatusText, CountsTakeTheCzechFormForEveryCount) {
    // Czech has one form for 1, one for 2 to 4 and one for 0 and for 5 upwards. The whole number
    // decides, not its last digit, so 21 and 22 take the same form as 5. The word for comparisons
    // is the same for every count and needs no column.
    const struct {
        int count;
        const char* passes;
        const char* exchanges;
    } table[] = {
        {0, "0 průchodů", "0 záměn"},    {1, "1 průchod", "1 záměna"},
        {2, "2 průchody", "2 záměny"},   {4, "4 průchody", "4 záměny"},
        {5, "5 průchodů", "5 záměn"},    {21, "21 průchodů", "21 záměn"},
        {22, "22 průchodů", "22 záměn"}, {25, "25 průchodů", "25 záměn"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(RunStatusText::passes(row.count), QString::fromUtf8(row.passes));
        EXPECT_EQ(RunStatusText::exchanges(row.count), QString::fromUtf8(row.exchanges));
        EXPECT_EQ(RunStatusText::comparisons(row.count),
                  QStringLiteral("%1 porovnání").arg(row.count));
    }
}

// English has one form for one and another for every other count.
TEST(RunStatusText, CountsTakeTheEnglishFormForEveryCount) {
    // The object has a name so that it lives until the end of the test; a temporary would be
    // destroyed before the first expectation.
    const TestLanguage english(LanguageSwitcher::Language::English);
    const struct {
        int count;
        const char* text;
    } table[] = {
        {0, "Sorted: 5 5 · 0 passes · 0 comparisons · 0 swaps"},
        {1, "Sorted: 5 5 · 1 pass · 1 comparison · 1 swap"},
        {2, "Sorted: 5 5 · 2 passes · 2 comparisons · 2 swaps"},
        {21, "Sorted: 5 5 · 21 passes · 21 comparisons · 21 swaps"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(RunStatusText::finished({5, 5}, {row.count, row.count, row.count}),
                  QString::fromUtf8(row.text));
    }
    EXPECT_EQ(RunStatusText::progress({2, 9, 4}),
              QStringLiteral("Pass 2 · 9 comparisons · 4 swaps"));
    // Counts that are all zero mean that no pass has begun, which has its own wording instead of a
    // pass number 0.
    EXPECT_EQ(RunStatusText::progress({}),
              QStringLiteral("Before pass 1 · 0 comparisons · 0 swaps"));
}

TEST(RunStatusText, SaysThePassAndTheCountsDuringTheRun) {
    EXPECT_EQ(RunStatusText::progress({2, 9, 4}),
              QStringLiteral("2. průchod · 9 porovnání · 4 záměny"));
    EXPECT_EQ(RunStatusText::progress({1, 1, 1}),
              QStringLiteral("1. průchod · 1 porovnání · 1 záměna"));
    EXPECT_EQ(RunStatusText::progress({}),
              QStringLiteral("Před 1. průchodem · 0 porovnání · 0 záměn"));
}

TEST(RunStatusText, SaysTheSortedNumbersAndTheTotalsAtTheEnd) {
    EXPECT_EQ(RunStatusText::finished({97, 73, 65, 12}, {3, 18, 7}),
              QStringLiteral("Seřazeno: 97 73 65 12 · 3 průchody · 18 porovnání · 7 záměn"));
    EXPECT_EQ(RunStatusText::finished({5, 5}, {1, 1, 0}),
              QStringLiteral("Seřazeno: 5 5 · 1 průchod · 1 porovnání · 0 záměn"));
}

// The run's own counts at every step, and its result once it has ended.
TEST(RunStatusText, FollowsARunFromItsModel) {
    // The given numbers 9, 3, 7 are sorted downwards. The first pass compares twice and swaps 3
    // with 7; the second compares twice more, swaps nothing and so ends the run. That makes 2
    // passes, 4 comparisons and 1 swap.
    SortRun run([] { return 50; });
    run.setNumberChoice({NumberChoice::Kind::Given, {9, 3, 7}});
    run.start();
    // The bound keeps a run that never ends from hanging the test; the expectation after the loop
    // would then fail instead.
    for (int guard = 0; guard < 500; ++guard) {
        const bool ended = run.advance(3).ended;
        if (ended) {
            break;
        }
        EXPECT_EQ(RunStatusText::of(run), RunStatusText::progress(run.state().statistics));
    }
    EXPECT_EQ(RunStatusText::of(run),
              QStringLiteral("Seřazeno: 9 7 3 · 2 průchody · 4 porovnání · 1 záměna"));
}

} // namespace
