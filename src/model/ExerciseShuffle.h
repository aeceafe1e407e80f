#pragma once

#include <cstdint>
#include <vector>

// The pupils' exercises start from pieces in an order drawn from the seed,
// so that a teacher who gives the class one seed gives everyone the same
// exercise. The order is the same on every system: it is drawn from the
// standard Mersenne twister by a plain Fisher-Yates shuffle, not by the
// library's shuffle, whose steps the language leaves open.
namespace ExerciseShuffle {

// Each exercise draws from the seed on its own, so that one does not change
// when the other is added to or taken away.
enum class Exercise : std::uint32_t { Chart = 1, Listing = 2 };

// The numbers 1 to count in an order drawn from the seed.
std::vector<int> shuffled(int count, std::uint32_t seed, Exercise exercise);

} // namespace ExerciseShuffle
