/*
 * Fills in 1 to count in order and swaps from the back with numbers from an engine seeded by seed
 * and exercise together.
 */
#include "model/ExerciseShuffle.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

std::vector<int> ExerciseShuffle::shuffled(int count, std::uint32_t seed, Exercise exercise) {
    // A negative count gives an empty order.
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 1);
    std::seed_seq seeds{seed, static_cast<std::uint32_t>(exercise)};
    std::mt19937 engine(seeds);
    for (std::size_t last = order.size(); last > 1; --last) {
        const auto pick = static_cast<std::size_t>(engine() % last);
        std::swap(order[pick], order[last - 1]);
    }
    return order;
}
