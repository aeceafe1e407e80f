#pragma once

#include <cstdint>
#include <random>

// The program's pseudo-random numbers: seeded from the clock in the program,
// from a fixed seed in tests so that a run can be replayed.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint32_t seed) : m_engine(seed) {}

    void seed(std::uint32_t value) { m_engine.seed(value); }
    // A uniform integer in [0, range); 0 when the range is empty.
    int below(int range);

  private:
    std::mt19937 m_engine;
};
