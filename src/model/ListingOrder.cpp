/*
 * Holds the lines as a plain vector by position and judges it on request: rightPositions marks the
 * lines in their own place, then widens that by the free runs, and the count and the first wrong
 * position are read from its result. Nothing is cached, so a move needs no update elsewhere.
 */
#include "model/ListingOrder.h"

#include <algorithm>
#include <array>

namespace {

// A run of positions whose lines may stand in any of the orders given, the
// listing's own first.
struct FreeRun {
    int firstPosition;
    std::vector<std::vector<int>> orders;
};

const std::array<FreeRun, 2>& freeRuns() {
    static const std::array<FreeRun, 2> runs{{
        {3, {{3, 4}, {4, 3}}},
        {12, {{12, 13, 14, 15}, {15, 12, 13, 14}, {12, 15, 13, 14}, {12, 13, 15, 14}}},
    }};
    return runs;
}

} // namespace

ListingOrder::ListingOrder(std::vector<int> order) : m_order(std::move(order)) {}

int ListingOrder::lineAt(int position) const {
    return position >= 1 && position <= static_cast<int>(m_order.size()) ? m_order[position - 1]
                                                                         : 0;
}

int ListingOrder::positionOf(int line) const {
    const auto found = std::find(m_order.begin(), m_order.end(), line);
    return found == m_order.end() ? 0 : static_cast<int>(found - m_order.begin()) + 1;
}

void ListingOrder::move(int from, int to) {
    const int size = static_cast<int>(m_order.size());
    if (from < 1 || from > size || to < 1 || to > size || from == to) {
        return;
    }
    const auto first = m_order.begin();
    if (from < to) {
        // Moving 2 to 5 turns a b c d e into a c d e b.
        std::rotate(first + from - 1, first + from, first + to);
    } else {
        // Moving 5 to 2 turns a b c d e into a e b c d.
        std::rotate(first + to - 1, first + from - 1, first + from);
    }
}

// A line is right where the listing has it, or anywhere inside a free run
// whose lines together stand in one of the run's orders.
std::vector<bool> ListingOrder::rightPositions() const {
    std::vector<bool> right(m_order.size());
    for (int position = 1; position <= static_cast<int>(m_order.size()); ++position) {
        right[position - 1] = lineAt(position) == position;
    }
    // The runs name positions up to 15 of the full listing; a shorter order could be read past its
    // end.
    if (m_order.size() != static_cast<std::size_t>(lineCount)) {
        return right;
    }
    for (const FreeRun& run : freeRuns()) {
        const auto start = m_order.begin() + run.firstPosition - 1;
        const auto length = static_cast<std::ptrdiff_t>(run.orders.front().size());
        const bool accepted =
            std::any_of(run.orders.begin(), run.orders.end(), [&](const std::vector<int>& order) {
                return std::equal(order.begin(), order.end(), start, start + length);
            });
        if (accepted) {
            // The run is accepted whole or not at all: 13, 12, 14, 15 matches no order, so just 14
            // and 15 stay right by position.
            std::fill(right.begin() + run.firstPosition - 1,
                      right.begin() + run.firstPosition - 1 + length, true);
        }
    }
    return right;
}

int ListingOrder::rightCount() const {
    const std::vector<bool> right = rightPositions();
    return static_cast<int>(std::count(right.begin(), right.end(), true));
}

int ListingOrder::firstWrongPosition() const {
    const std::vector<bool> right = rightPositions();
    const auto wrong = std::find(right.begin(), right.end(), false);
    return wrong == right.end() ? 0 : static_cast<int>(wrong - right.begin()) + 1;
}
