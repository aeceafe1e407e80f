#pragma once

#include "app/TForm1.h"
#include "platform/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

// A window on the virtual clock with a fixed random seed: tests click through
// the real handlers, advance time and read controls and surfaces.
class FormFixture : public ::testing::Test {
  protected:
    static constexpr std::uint32_t seed = 20261217;

    void SetUp() override { form = std::make_unique<TForm1>(clock, seed); }
    void TearDown() override { form.reset(); }

    void advance(std::int64_t ms) { clock.advance(ms); }

    ManualClock clock;
    std::unique_ptr<TForm1> form;
};
