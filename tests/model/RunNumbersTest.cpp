/*
 * Checks how a run's ten array places are filled from a choice of numbers, a count n and a source
 * of draws. A scripted list stands in for the random source, so the tests can foretell the exact
 * array for drawn and for typed numbers. For the presets they check distinctness, range and order
 * instead, for n from 2 to 10.
 */
#include "model/RunNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A source that gives the numbers of a list in turn, then the last again.
RunNumbers::Draw listed(std::vector<int> numbers) {
    // The closure owns the list and its place in it, so a new source starts from the first number
    // again. The index stops at the last element: {4, 4, 5, 4} gives 4, 4, 5, 4 and then 4 for
    // ever. The list must not be empty, or size() - 1 wraps round and the index falls outside it.
    return [numbers = std::move(numbers), next = std::size_t{0}]() mutable {
        const int number = numbers[std::min(next, numbers.size() - 1)];
        ++next;
        return number;
    };
}

TEST(RunNumbers, RandomNumbersFillAllTenPlacesInDrawingOrder) {
    // Ten places are filled although n is 3; the eleventh number, 15, is left over.
    const auto numbers = RunNumbers::read({}, 3, listed({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(numbers, (std::array<int, 10>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(RunNumbers, GivenNumbersFillTheirPlacesAndLeaveTheRestAtZero) {
    const NumberChoice choice{NumberChoice::Kind::Given, {9, 3, 7}};
    const auto numbers = RunNumbers::read(choice, 3, listed({50}));
    EXPECT_EQ(numbers, (std::array<int, 10>{9, 3, 7}));
    EXPECT_EQ(RunNumbers::itemCountOf(choice), 3);
    EXPECT_EQ(RunNumbers::itemCountOf({}), std::nullopt);
    EXPECT_EQ(RunNumbers::itemCountOf({NumberChoice::Kind::BestCase, {}}), std::nullopt);
}

// Even a source that repeats itself, or gives numbers out of range, yields
// n distinct numbers from 0 to 99 in the preset's order.
TEST(RunNumbers, PresetsAreDistinctAndSortedWhateverTheSourceGives) {
    const struct {
        const char* what;
        std::vector<int> source;
    } sources[] = {
        {"constant", {99}}, {"repeating", {4, 4, 5, 4}}, {"out of range", {-3, 120, 99, 0}}};
    for (const auto& source : sources) {
        for (const auto kind : {NumberChoice::Kind::BestCase, NumberChoice::Kind::WorstCase}) {
            for (int n = 2; n <= 10; ++n) {
                const auto numbers = RunNumbers::read({kind, {}}, n, listed(source.source));
                const std::vector<int> first(numbers.begin(), numbers.begin() + n);
                SCOPED_TRACE(testing::Message() << source.what << ", n = " << n);
                EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), std::size_t(n));
                EXPECT_TRUE(std::all_of(first.begin(), first.end(),
                                        [](int number) { return number >= 0 && number <= 99; }));
                if (kind == NumberChoice::Kind::BestCase) {
                    EXPECT_TRUE(std::is_sorted(first.begin(), first.end(), std::greater<>()));
                } else {
                    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
                }
                EXPECT_TRUE(std::all_of(numbers.begin() + n, numbers.end(),
                                        [](int number) { return number == 0; }));
            }
        }
    }
}

} // namespace
