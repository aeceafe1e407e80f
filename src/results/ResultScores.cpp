/*
 * Turns raw counts into whole per cents from 0 to 100; practice and exercise share one rounding
 * helper.
 */
#include "results/ResultScores.h"

#include <algorithm>

namespace ResultScores {

namespace {

constexpr int penaltyPerWrongBlock = 25;

int percentOf(int part, int whole) {
    if (whole <= 0) {
        return 0;
    }
    // Integer rounding, halves up: 2 of 3 gives (400 + 3) / 6 = 67.
    return (200 * std::clamp(part, 0, whole) + whole) / (2 * whole);
}

} // namespace

int practice(int right, int asked) {
    return percentOf(right, asked);
}

int findFault(int wrongBlocks) {
    return std::max(0, 100 - penaltyPerWrongBlock * std::max(0, wrongBlocks));
}

int exercise(int rightAtFirstCheck, int pieces) {
    return percentOf(rightAtFirstCheck, pieces);
}

int prediction(bool right) {
    return right ? 100 : 0;
}

} // namespace ResultScores
