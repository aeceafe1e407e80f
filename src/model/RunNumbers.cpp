/*
 * Makes the ten numbers of a run according to the choice's kind: plain draws, the given numbers,
 * or distinct draws sorted descending for the best case and ascending for the worst, since the
 * sort taught here is a descending one. Places that are not filled stay 0.
 */
#include "model/RunNumbers.h"

#include <algorithm>

namespace RunNumbers {

namespace {

constexpr int range = largest - smallest + 1;

// count distinct numbers: a draw already taken moves on to the next free one,
// so that any source, even one that repeats itself, gives distinct numbers.
std::array<int, 10> distinctDraws(int count, const Draw& drawNumber) {
    std::array<bool, range> taken{};
    std::array<int, 10> numbers{};
    for (int k = 0; k < count; ++k) {
        int number = std::clamp(drawNumber(), smallest, largest);
        // The search ends because at most 10 of the 100 values are taken. With 99 and 0 taken,
        // another draw of 99 wraps to 0 and settles on 1.
        while (taken[number - smallest]) {
            number = number == largest ? smallest : number + 1;
        }
        taken[number - smallest] = true;
        numbers[k] = number;
    }
    return numbers;
}

} // namespace

std::array<int, 10> read(const NumberChoice& choice, int itemCount, const Draw& drawNumber) {
    const int count = std::clamp(itemCount, 0, most);
    std::array<int, 10> numbers{};
    switch (choice.kind) {
    case NumberChoice::Kind::Random:
        for (int& number : numbers) {
            number = drawNumber();
        }
        break;
    case NumberChoice::Kind::Given:
        std::copy_n(choice.given.begin(), std::min<std::size_t>(choice.given.size(), most),
                    numbers.begin());
        break;
    case NumberChoice::Kind::BestCase:
        numbers = distinctDraws(count, drawNumber);
        std::sort(numbers.begin(), numbers.begin() + count, std::greater<>());
        break;
    case NumberChoice::Kind::WorstCase:
        numbers = distinctDraws(count, drawNumber);
        // Sorting past count would bring the unused zeros to the front.
        std::sort(numbers.begin(), numbers.begin() + count);
        break;
    }
    return numbers;
}

std::optional<int> itemCountOf(const NumberChoice& choice) {
    if (choice.kind == NumberChoice::Kind::Given) {
        return static_cast<int>(choice.given.size());
    }
    return std::nullopt;
}

} // namespace RunNumbers
