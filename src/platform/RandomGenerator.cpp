/*
 * Draws bounded uniform integers; a range of 1 or less gives 0 without advancing the engine.
 */
#include "platform/RandomGenerator.h"

int RandomGenerator::below(int range) {
    if (range <= 1) {
        return 0;
    }
    std::uniform_int_distribution<int> distribution(0, range - 1);
    return distribution(m_engine);
}
