#pragma once

// Czech nouns after a count take one of three forms: "1 záměna", "2 záměny"
// (2 to 4), "5 záměn" (0, 5 and more, 21 and 22 too).
namespace CzechPlural {

enum class Form { One, Few, Many };

Form of(int count);

} // namespace CzechPlural
