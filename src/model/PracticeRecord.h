#pragma once

#include "model/PracticeQuestions.h"

#include <map>
#include <optional>

// What became of the questions of one practice run, by the step they stood
// before (counted from the run's start): each question counts once, the first
// time it is answered, however often the run steps back over it.
class PracticeRecord {
  public:
    // Revealed: the teacher showed the step; the class answered aloud and
    // nothing is scored.
    enum class Outcome { Right, Wrong, Revealed };

    // A new practice: nothing answered.
    void clear() { m_answers.clear(); }
    // A question that already has an outcome keeps it.
    void record(int step, PracticeQuestions::Kind kind, Outcome outcome);
    std::optional<Outcome> outcome(int step) const;

    // Scored questions: answered right or wrong, of every kind or of one.
    int right() const;
    int scored() const;
    int right(PracticeQuestions::Kind kind) const;
    int scored(PracticeQuestions::Kind kind) const;

  private:
    struct Entry {
        PracticeQuestions::Kind kind;
        Outcome outcome;
    };
    int count(std::optional<PracticeQuestions::Kind> kind, bool onlyRight) const;

    std::map<int, Entry> m_answers;
};
