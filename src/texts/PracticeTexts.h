#pragma once

#include "model/PracticeQuestions.h"
#include "model/PracticeRecord.h"
#include "model/SortRun.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// What the practice "Co bude dál?" says, in the language in force: its
// questions with the run's actual numbers, the right answers, why they are
// right (in the sentence of the step that decides), the score and the
// summary at the run's end.
class PracticeTexts {
    Q_DECLARE_TR_FUNCTIONS(PracticeTexts)

  public:
    // The question standing before the run's next step.
    static QString question(const PracticeQuestions::Question& question, const SortRun& run,
                            int itemCount);
    static QString answer(const PracticeQuestions::Question& question);
    // Why the right answer is right.
    static QString why(const PracticeQuestions::Question& question, const SortRun& run);
    static QString right(const PracticeQuestions::Question& question);
    static QString wrong(const PracticeQuestions::Question& question, const SortRun& run);
    static QString revealed(const PracticeQuestions::Question& question, const SortRun& run);
    // "Správně 7 z 9".
    static QString score(const PracticeRecord& record);
    static QString kindName(PracticeQuestions::Kind kind);
    // The score per kind asked, the whole score and the time taken.
    static QString summary(const PracticeRecord& record, std::int64_t milliseconds);
    // A numbers answer that is refused before it is scored: malformed, or
    // not n numbers; empty when it counts.
    static QString refusal(const QString& text, int itemCount);
};
