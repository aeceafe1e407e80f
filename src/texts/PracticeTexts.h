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
    // Who answers: the pupil at the computer, or the class aloud while the
    // teacher reveals the answers.
    enum class Answerer { Pupil, Class };

    // The question standing before the run's next step; the pupil is told
    // how to give the answer.
    static QString question(const PracticeQuestions::Question& question, const SortRun& run,
                            int itemCount, Answerer answerer);
    // A block named by its words as the chart shows them: "blok „pp:=p[i];“".
    static QString block(const QString& words);
    // The right answer; the block of a question on the next block is named
    // as the caller names it.
    static QString answer(const PracticeQuestions::Question& question, const QString& blockName);
    // Why the right answer is right.
    static QString why(const PracticeQuestions::Question& question, const SortRun& run);
    static QString right(const PracticeQuestions::Question& question, const QString& blockName);
    static QString wrong(const PracticeQuestions::Question& question, const SortRun& run,
                         const QString& blockName);
    static QString revealed(const PracticeQuestions::Question& question, const SortRun& run,
                            const QString& blockName);
    // "Správně 7 z 9".
    static QString score(const PracticeRecord& record);
    static QString kindName(PracticeQuestions::Kind kind);
    // The score per kind asked, the whole score and the time taken.
    static QString summary(const PracticeRecord& record, std::int64_t milliseconds);
    // A numbers answer that is refused before it is scored: malformed, or
    // not n numbers; empty when it counts.
    static QString refusal(const QString& text, int itemCount);
};
