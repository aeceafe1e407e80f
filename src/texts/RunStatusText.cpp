#include "texts/RunStatusText.h"

#include "model/RunSteps.h"
#include "model/SortRun.h"
#include "texts/NumberText.h"

#include <QCoreApplication>

namespace RunStatusText {

namespace {

const QString separator = QStringLiteral(" · ");

QString counts(const RunStatistics& statistics) {
    return comparisons(statistics.comparisons) + separator + exchanges(statistics.exchanges);
}

// The numbers are read before the first pass starts.
QString passUnderWay(int pass) {
    if (pass == 0) {
        return QCoreApplication::translate("RunStatusText", "Před 1. průchodem");
    }
    //: The pass under way: "2. průchod" is the second pass.
    return QCoreApplication::translate("RunStatusText", "%1. průchod").arg(pass);
}

} // namespace

// The forms after a count come from the translations: Czech has three
// ("1 záměna", "2 záměny", "5 záměn"), English two.
QString passes(int count) {
    return QCoreApplication::translate("RunStatusText", "%n průchod", nullptr, count);
}

QString comparisons(int count) {
    return QCoreApplication::translate("RunStatusText", "%n porovnání", nullptr, count);
}

QString exchanges(int count) {
    return QCoreApplication::translate("RunStatusText", "%n záměna", nullptr, count);
}

QString progress(const RunStatistics& statistics) {
    return passUnderWay(statistics.pass) + separator + counts(statistics);
}

QString finished(const std::vector<int>& sorted, const RunStatistics& statistics) {
    //: %1 is the sorted numbers, largest first, separated by spaces.
    return QCoreApplication::translate("RunStatusText", "Seřazeno: %1")
               .arg(NumberText::write(sorted)) +
           separator + passes(statistics.pass) + separator + counts(statistics);
}

namespace {

// Where a faulty program's run stopped itself, and why.
QString halted(RunHalt halt, int pass, int itemCount) {
    if (halt == RunHalt::MissingElement) {
        return QCoreApplication::translate(
            "RunStatusText",
            "Výpočet zastaven: i = 1 a p[i-1] je p[0], které v poli p[1..10] není");
    }
    //: %1 is the pass the run stopped in, %2 is n.
    return QCoreApplication::translate("RunStatusText",
                                       "Výpočet zastaven po %1. průchodu: program by průchody "
                                       "opakoval bez konce (správný program jich potřebuje "
                                       "nejvýš n = %2)")
        .arg(pass)
        .arg(itemCount);
}

// What a faulty program printed is not sorted, whatever it looks like.
QString printed(const std::vector<int>& values, const RunStatistics& statistics) {
    //: %1 is the numbers a faulty program printed, in the order it left them.
    return QCoreApplication::translate("RunStatusText", "Vypsáno: %1")
               .arg(NumberText::write(values)) +
           separator + passes(statistics.pass) + separator + counts(statistics);
}

} // namespace

QString of(const SortRun& run) {
    const SortRunState& state = run.state();
    if (state.halt != RunHalt::None) {
        return halted(state.halt, state.statistics.pass, run.trace().itemCount()) + separator +
               counts(state.statistics);
    }
    if (state.lastStep != RunSteps::Finish) {
        return progress(state.statistics);
    }
    std::vector<int> sorted;
    const int count = run.numbersRead() ? static_cast<int>(run.numbersRead()->size()) : 0;
    for (int k = 1; k <= count; ++k) {
        sorted.push_back(state.values[k]);
    }
    if (state.fault != ProgramFault::None) {
        return printed(sorted, state.statistics);
    }
    return finished(sorted, state.statistics);
}

} // namespace RunStatusText
