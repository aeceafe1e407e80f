#include "model/ListingDwell.h"

#include <array>

int listingLineDwell(int line) {
    // Lines 1 to 7: the heading, the declarations, "begin", the call that
    // fills the array and "repeat". Every later line gets one second.
    constexpr std::array<int, 7> openingDwells{1000, 2000, 3000, 2000, 1000, 6000, 4000};
    if (line < 1 || line > 20) {
        return 0;
    }
    return line <= 7 ? openingDwells[line - 1] : 1000;
}
