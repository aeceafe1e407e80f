#pragma once

#include <vector>

// Where the numbers of the next run come from.
struct NumberChoice {
    enum class Kind {
        Random,    // ten fresh random numbers, of which the first n are sorted
        Given,     // the numbers typed in; n is their count
        BestCase,  // n random numbers already in descending order
        WorstCase, // n random numbers in ascending order
    };

    Kind kind = Kind::Random;
    // The numbers typed in, for Kind::Given.
    std::vector<int> given;

    friend bool operator==(const NumberChoice&, const NumberChoice&) = default;
};
