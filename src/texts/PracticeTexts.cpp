/*
 * Builds the translated sentences of the practice from a question, the run it was asked about and
 * the record of answers. Nothing is kept between calls, so a text is only as current as its
 * arguments. answer() and why() supply the parts that right(), wrong() and revealed() wrap in
 * their own sentences, while score() and summary() read the record alone, the latter with the
 * time. question() and why() read the run's present state, so both have to be called before the
 * run takes the step asked about.
 */
#include "texts/PracticeTexts.h"

#include "model/TraceRows.h"
#include "texts/NumberText.h"
#include "texts/StepSentence.h"

#include <QStringList>

using PracticeKind = PracticeQuestions::Kind;
using PracticeQuestion = PracticeQuestions::Question;

QString PracticeTexts::question(const PracticeQuestion& question, const SortRun& run, int itemCount,
                                Answerer answerer) {
    const SortRunState& state = run.state();
    // For an exchange these are i and i - 1 and index state.values directly, p[k] being kept at
    // index k: cells 4 and 3 holding 9 and 7 ask "Vymění se p[4] = 9 a p[3] = 7?".
    const auto [cell, otherCell] = question.cells;
    const bool aloud = answerer == Answerer::Class;
    switch (question.kind) {
    case PracticeKind::NextBlock:
        if (aloud) {
            return tr("Který blok diagramu přijde na řadu?");
        }
        return tr("Který blok diagramu přijde na řadu? Klikněte na něj, nebo jej vyberte šipkami "
                  "a potvrďte klávesou Enter.");
    case PracticeKind::Exchange:
        //: %1 and %3 are i and i - 1, %2 and %4 the values p[i] and p[i-1].
        return tr("Vymění se p[%1] = %2 a p[%3] = %4?")
            .arg(cell)
            .arg(state.values[cell])
            .arg(otherCell)
            .arg(state.values[otherCell]);
    // The pass asked about has not been counted yet, hence the + 1: with the counter at 0 the text
    // names the 1st pass.
    case PracticeKind::ArrayAfterPass:
        if (aloud) {
            //: %1 is the pass's number, %2 is n.
            return tr("Co bude v poli p[1] až p[%2] po %1. průchodu?")
                .arg(state.statistics.pass + 1)
                .arg(itemCount);
        }
        //: %1 is the pass's number, %2 is n.
        return tr("Co bude v poli po %1. průchodu? Napište p[1] až p[%2].")
            .arg(state.statistics.pass + 1)
            .arg(itemCount);
    case PracticeKind::AnotherPass:
        return tr("Bude třídění po tomto průchodu pokračovat dalším průchodem?");
    }
    return {};
}

QString PracticeTexts::block(const QString& words) {
    //: A block named by its words in the chart.
    return tr("blok „%1“").arg(words);
}

// blockName matters only for NextBlock; the other kinds read question.expected, its yes flag or
// its values.
QString PracticeTexts::answer(const PracticeQuestion& question, const QString& blockName) {
    switch (question.kind) {
    case PracticeKind::NextBlock:
        return blockName;
    case PracticeKind::Exchange:
    case PracticeKind::AnotherPass:
        return question.expected.yes ? tr("ano") : tr("ne");
    case PracticeKind::ArrayAfterPass:
        return NumberText::write(question.expected.values);
    }
    return {};
}

// The fork's own step says why the way goes on as it does; a comparison and
// the test of zmena say it in the sentence of the step they stand before.
QString PracticeTexts::why(const PracticeQuestion& question, const SortRun& run) {
    switch (question.kind) {
    case PracticeKind::NextBlock:
        // Nothing is worked out ahead here: the row comes from the run's trace, looked up by the
        // number of steps taken.
        return StepSentence::of(TraceRows::row(run.trace(), run.stepsTaken()).description);
    case PracticeKind::Exchange:
    case PracticeKind::AnotherPass: {
        const int itemCount = run.trace().itemCount();
        // The condition accepts whatever state it is given, so the look ahead has no reason to
        // pass the first state it tests. The run itself is const and stays where it is, before the
        // deciding step.
        const SortRunState decided =
            SortRun::ahead(run.state(), itemCount, [](const SortRunState&) { return true; });
        return StepSentence::of(TraceRows::describe(decided, itemCount));
    }
    // This reason is the general rule of a pass, without the run's numbers, because no single step
    // decides the whole array.
    case PracticeKind::ArrayAfterPass:
        return tr("Průchod porovná dvojice od p[n] a p[n-1] dolů až po p[2] a p[1] a každou, "
                  "v níž je p[i] větší než p[i-1], prohodí.");
    }
    return {};
}

QString PracticeTexts::right(const PracticeQuestion& question, const QString& blockName) {
    return tr("Správně: %1.").arg(answer(question, blockName));
}

QString PracticeTexts::wrong(const PracticeQuestion& question, const SortRun& run,
                             const QString& blockName) {
    //: %1 is the right answer, %2 the sentence that says why.
    return tr("Chyba: správně je %1. %2 Pokračujte tlačítkem Krok dál.")
        .arg(answer(question, blockName), why(question, run));
}

QString PracticeTexts::revealed(const PracticeQuestion& question, const SortRun& run,
                                const QString& blockName) {
    return tr("Odpověď: %1. %2").arg(answer(question, blockName), why(question, run));
}

// tr() puts the scored count in place of %n and picks the plural form by it; arg() then fills %1.
QString PracticeTexts::score(const PracticeRecord& record) {
    //: %1 answers right of %n questions scored.
    return tr("Správně %1 z %n", nullptr, record.scored()).arg(record.right());
}

QString PracticeTexts::kindName(PracticeKind kind) {
    switch (kind) {
    case PracticeKind::NextBlock:
        return tr("Který blok přijde na řadu");
    case PracticeKind::Exchange:
        return tr("Vymění se porovnávaná dvojice");
    case PracticeKind::ArrayAfterPass:
        return tr("Co bude v poli po průchodu");
    case PracticeKind::AnotherPass:
        return tr("Bude třídění pokračovat");
    }
    return {};
}

QString PracticeTexts::summary(const PracticeRecord& record, std::int64_t milliseconds) {
    QStringList lines{tr("Procvičování „Co bude dál?“ skončilo.")};
    // The cast relies on the kinds being numbered from 0 to kindCount - 1 without gaps, and their
    // numbering sets the order of the lines.
    for (int k = 0; k < PracticeQuestions::kindCount; ++k) {
        const auto kind = static_cast<PracticeKind>(k);
        // A kind with no scored question gets no line, rather than "0 z 0".
        if (record.scored(kind) > 0) {
            //: %1 is the kind of question, %2 answers right of %n.
            lines.append(tr("%1: správně %2 z %n", nullptr, record.scored(kind))
                             .arg(kindName(kind))
                             .arg(record.right(kind)));
        }
    }
    lines.append(tr("Celkem správně %1 z %n otázek", nullptr, record.scored()).arg(record.right()));
    // Whole division drops the part of a second: 125999 ms become 125 s, shown as 2 min 5 s.
    const std::int64_t seconds = milliseconds / 1000;
    //: The time the practice took: minutes and seconds.
    lines.append(tr("Čas: %1 min %2 s").arg(seconds / 60).arg(seconds % 60));
    return lines.join(QLatin1Char('\n'));
}

QString PracticeTexts::refusal(const QString& text, int itemCount) {
    const NumberText::Reading reading = NumberText::read(text);
    if (!reading.ok()) {
        return reading.problem;
    }
    // The reader accepts 2 to 10 numbers whatever the array's size, so the exact count is checked
    // here: "9 3 7" reads well but is refused when itemCount is 5.
    if (static_cast<int>(reading.numbers.size()) != itemCount) {
        return tr("Napište právě tolik čísel, kolik jich pole má: %n.", nullptr, itemCount);
    }
    return {};
}
