#pragma once

#include "model/NumberChoice.h"

#include <array>
#include <functional>
#include <optional>

// The numbers a run reads into p[1..10] at its second step.
namespace RunNumbers {

// What a run can sort: 2 to 10 numbers, each from 0 to 99.
inline constexpr int fewest = 2;
inline constexpr int most = 10;
inline constexpr int smallest = 0;
inline constexpr int largest = 99;

using Draw = std::function<int()>;

// p[1..10] for a run of itemCount numbers. Random numbers are drawn for all
// ten places, in order, as the program has always drawn them; the other
// choices fill p[1..n] and leave the places past n at 0. The presets draw
// distinct numbers, so that the worst case really exchanges every pair.
std::array<int, 10> read(const NumberChoice& choice, int itemCount, const Draw& drawNumber);

// The item count a choice sets: the count of the given numbers; none for the
// choices that sort as many numbers as the slider says.
std::optional<int> itemCountOf(const NumberChoice& choice);

} // namespace RunNumbers
