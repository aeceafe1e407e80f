/*
 * Keeps the start state apart from the recorded steps, so step k sits at index k - 1.
 */
#include "model/RunTrace.h"

void RunTrace::begin(const SortRunState& start) {
    m_start = start;
    m_entries.clear();
}

void RunTrace::record(int step, const SortRunState& after, int itemCount) {
    const Entry entry{after, itemCount};
    const auto index = static_cast<std::size_t>(step - 1);
    if (index < m_entries.size() && m_entries[index] == entry) {
        return;
    }
    // Redoing step 3 of 8 with another result cuts the entries to 2, which forgets steps 4 to 8.
    m_entries.resize(index);
    m_entries.push_back(entry);
}

const SortRunState& RunTrace::after(int step) const {
    return step <= 0 ? m_start : m_entries.at(static_cast<std::size_t>(step - 1)).state;
}

int RunTrace::itemCount() const {
    return m_entries.empty() ? 0 : m_entries.back().itemCount;
}
