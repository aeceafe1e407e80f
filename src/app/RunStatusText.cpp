/*
 * Composes the status bar's text for the animated run. of() looks at the last step: until the
 * finishing step it gives the pass and the counts so far, after it the sorted numbers and the
 * totals. Each count goes through counted(), which picks the Czech form and translates it.
 */
#include "app/RunStatusText.h"

#include "app/CzechPlural.h"
#include "app/NumberText.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"

#include <QCoreApplication>

namespace RunStatusText {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no translation.
const char* const context = "RunStatusText";
const QString separator = QStringLiteral(" · ");

// Each form is a text of its own, so that a translation gives every form
// its own words.
QString counted(int count, const char* one, const char* few, const char* many) {
    // For passes, 1 gives "1 průchod", 3 "3 průchody" and 5 "5 průchodů".
    const char* form = one;
    switch (CzechPlural::of(count)) {
    case CzechPlural::Form::One:
        break;
    case CzechPlural::Form::Few:
        form = few;
        break;
    case CzechPlural::Form::Many:
        form = many;
        break;
    }
    return QCoreApplication::translate(context, form).arg(count);
}

QString counts(const RunStatistics& statistics) {
    return comparisons(statistics.comparisons) + separator + exchanges(statistics.exchanges);
}

} // namespace

QString passes(int count) {
    return counted(count, QT_TRANSLATE_NOOP("RunStatusText", "%1 průchod"),
                   QT_TRANSLATE_NOOP("RunStatusText", "%1 průchody"),
                   QT_TRANSLATE_NOOP("RunStatusText", "%1 průchodů"));
}

QString comparisons(int count) {
    return counted(count, QT_TRANSLATE_NOOP("RunStatusText", "%1 porovnání"),
                   QT_TRANSLATE_NOOP("RunStatusText", "%1 porovnání"),
                   QT_TRANSLATE_NOOP("RunStatusText", "%1 porovnání"));
}

QString exchanges(int count) {
    return counted(count, QT_TRANSLATE_NOOP("RunStatusText", "%1 záměna"),
                   QT_TRANSLATE_NOOP("RunStatusText", "%1 záměny"),
                   QT_TRANSLATE_NOOP("RunStatusText", "%1 záměn"));
}

// Pass 2 with 5 comparisons and 1 exchange gives "2. průchod · 5 porovnání · 1 záměna".
QString progress(const RunStatistics& statistics) {
    // The numbers are read before the first pass starts.
    const QString pass =
        statistics.pass == 0
            ? QCoreApplication::translate(context, "Před 1. průchodem")
            : QCoreApplication::translate(context, "%1. průchod").arg(statistics.pass);
    return pass + separator + counts(statistics);
}

QString finished(const std::vector<int>& sorted, const RunStatistics& statistics) {
    // The number of the last pass serves as the count of passes.
    return QCoreApplication::translate(context, "Seřazeno: %1").arg(NumberText::write(sorted)) +
           separator + passes(statistics.pass) + separator + counts(statistics);
}

QString of(const SortRun& run) {
    const SortRunState& state = run.state();
    if (state.lastStep != RunSteps::Finish) {
        return progress(state.statistics);
    }
    std::vector<int> sorted;
    // With no numbers read the list stays empty.
    const int count = run.numbersRead() ? static_cast<int>(run.numbersRead()->size()) : 0;
    // The values are counted from 1, so the loop runs to count inclusive and leaves out index 0.
    for (int k = 1; k <= count; ++k) {
        sorted.push_back(state.values[k]);
    }
    return finished(sorted, state.statistics);
}

} // namespace RunStatusText
