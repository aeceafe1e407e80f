/*
 * Keeps one entry per step and works the scores out from the entries on demand, so no totals have
 * to follow record or clear.
 */
#include "model/PracticeRecord.h"

void PracticeRecord::record(int step, PracticeQuestions::Kind kind, Outcome outcome) {
    // try_emplace leaves an entry already there untouched, so a later answer cannot replace the
    // first.
    m_answers.try_emplace(step, Entry{kind, outcome});
}

std::optional<PracticeRecord::Outcome> PracticeRecord::outcome(int step) const {
    const auto found = m_answers.find(step);
    if (found == m_answers.end()) {
        return std::nullopt;
    }
    return found->second.outcome;
}

int PracticeRecord::count(std::optional<PracticeQuestions::Kind> kind, bool onlyRight) const {
    int total = 0;
    for (const auto& [step, entry] : m_answers) {
        const bool ofKind = !kind || entry.kind == *kind;
        // One Right, one Wrong and one Revealed give right 1 and scored 2.
        const bool counted =
            onlyRight ? entry.outcome == Outcome::Right : entry.outcome != Outcome::Revealed;
        total += ofKind && counted ? 1 : 0;
    }
    return total;
}

int PracticeRecord::right() const {
    return count(std::nullopt, true);
}

int PracticeRecord::scored() const {
    return count(std::nullopt, false);
}

int PracticeRecord::right(PracticeQuestions::Kind kind) const {
    return count(kind, true);
}

int PracticeRecord::scored(PracticeQuestions::Kind kind) const {
    return count(kind, false);
}
