/*
 * Picks the noun form for a count; negative counts give Many.
 */
#include "app/CzechPlural.h"

namespace CzechPlural {

Form of(int count) {
    if (count == 1) {
        return Form::One;
    }
    return count >= 2 && count <= 4 ? Form::Few : Form::Many;
}

} // namespace CzechPlural
