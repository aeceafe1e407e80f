#include "BenchApplication.h"

#include "app/TForm1.h"
#include "flowchart/ChartView.h"
#include "flowchart/PictureRecord.h"
#include "listing/ListingView.h"
#include "platform/ImageView.h"
#include "platform/ManualClock.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceTableModel.h"
#include "shell/trace/TraceViews.h"
#include "shell/window/LanguageSwitcher.h"
#include "shell/window/MainWindow.h"

#include <QAction>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

// What each walkthrough costs on the virtual clock: one step of the animated
// run at 100, 200 and 300 % and in English, one step back late in a run, the
// flowchart and the listing drawn alone, whole and with the highlight or the
// mark moving, a whole construction, a whole run of ten numbers at the
// fastest speed, on random numbers and on the longest run there is, and a
// jump along the trace table.

namespace {

constexpr std::uint32_t seed = 90210;
constexpr int fastest = 20;

// A window on the virtual clock, sorting ten numbers at the fastest speed.
struct BenchWindow {
    BenchWindow() : form(std::make_unique<TForm1>(clock, seed)) {
        form->TrackBar1->setValue(10);
        form->TrackBar2->setValue(fastest);
    }

    // Lets the run's timer drive the run to its end; returns its steps.
    int finishRun() {
        int steps = 0;
        while (form->Timer3.enabled()) {
            clock.advance(*clock.nextTick(form->Timer3) - clock.now());
            ++steps;
        }
        return steps;
    }

    ManualClock clock;
    std::unique_ptr<TForm1> form;
};

void runSteps(benchmark::State& state, TForm1& form) {
    form.Button3Click();
    for (auto _ : state) {
        if (form.RunStep == 19) {
            state.PauseTiming();
            form.Button3Click();
            state.ResumeTiming();
        }
        form.Timer3Timer();
    }
}

// One step of the animated run at a zoom in per cent: at 200 % every surface
// holds four times the pixels, at 300 % nine times.
void BM_RunStep(benchmark::State& state) {
    BenchWindow window;
    window.form->setZoomPercent(static_cast<int>(state.range(0)));
    runSteps(state, *window.form);
}
BENCHMARK(BM_RunStep)
    ->ArgName("zoom")
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One step back late in a run of ten numbers: the run's model steps back and
// the window shows the state it returned to. Between the measured steps back
// the run steps forward again, unmeasured.
void BM_StepBackLateInRunOfTen(benchmark::State& state) {
    BenchWindow window;
    TForm1& form = *window.form;
    form.Button3Click();
    form.walkthroughs().setPaused(true);
    while (form.walkthroughs().canStepForward()) {
        form.walkthroughs().stepForward();
    }
    const int lastStep = form.sortRun().stepsTaken();
    form.walkthroughs().restart();
    while (form.sortRun().stepsTaken() < lastStep - 10) {
        form.walkthroughs().stepForward();
    }
    for (auto _ : state) {
        form.walkthroughs().stepBack();
        state.PauseTiming();
        form.walkthroughs().stepForward();
        state.ResumeTiming();
    }
    state.counters["step"] = form.sortRun().stepsTaken();
    state.counters["steps_in_run"] = lastStep;
}
BENCHMARK(BM_StepBackLateInRunOfTen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same step with every text looked up in the English translation.
void BM_RunStepInEnglish(benchmark::State& state) {
    QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath(QStringLiteral("bench.conf")), QSettings::IniFormat);
    LanguageSwitcher languages(settings);
    languages.setLanguage(LanguageSwitcher::Language::English);
    BenchWindow window;
    runSteps(state, *window.form);
    languages.setLanguage(LanguageSwitcher::Language::Czech);
}
BENCHMARK(BM_RunStepInEnglish)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The chart and the listing on an image of their own, as the window's image
// holds them.
struct ChartSurface {
    ChartSurface() : view(nullptr) { view.resize(560, 572); }

    ImageView view;
    PictureRecord record;
    ChartView chart{view, record};
    ListingView listing{view, record};
};

// The flowchart drawn whole: n alternates between 9 and 10, so that every
// drawing is of another chart, as after a change of n or of the language.
void BM_DrawSortFlowchart(benchmark::State& state) {
    ChartSurface surface;
    const int block = static_cast<int>(state.range(0));
    int drawings = 0;
    for (auto _ : state) {
        surface.chart.drawChart(block, 9 + ++drawings % 2);
    }
}
BENCHMARK(BM_DrawSortFlowchart)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

// The highlight moving between block 5 and block 12, n staying.
void BM_MoveChartHighlight(benchmark::State& state) {
    ChartSurface surface;
    int drawings = 0;
    for (auto _ : state) {
        surface.chart.drawChart(++drawings % 2 == 0 ? 5 : 12, 10);
    }
}
BENCHMARK(BM_MoveChartHighlight)->Unit(benchmark::kMicrosecond);

// The listing drawn whole, n alternating between 9 and 10.
void BM_DrawListing(benchmark::State& state) {
    ChartSurface surface;
    const int line = static_cast<int>(state.range(0));
    int drawings = 0;
    for (auto _ : state) {
        surface.listing.draw(9 + ++drawings % 2, line);
    }
}
BENCHMARK(BM_DrawListing)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

// The mark moving between line 10 and line 16, n staying.
void BM_MoveListingMark(benchmark::State& state) {
    ChartSurface surface;
    int drawings = 0;
    for (auto _ : state) {
        surface.listing.draw(10, ++drawings % 2 == 0 ? 10 : 16);
    }
}
BENCHMARK(BM_MoveListingMark)->Unit(benchmark::kMicrosecond);

void BM_ConstructionWalkthrough(benchmark::State& state) {
    BenchWindow window;
    TForm1& form = *window.form;
    for (auto _ : state) {
        form.Button1->click();
        while (form.Button6->isEnabled()) {
            form.Button6->click();
        }
    }
}
BENCHMARK(BM_ConstructionWalkthrough)->Unit(benchmark::kMillisecond);

// A whole run of ten numbers; with the worst case, numbers in ascending order,
// every pair is exchanged in every pass but the last.
void BM_WholeRunOfTen(benchmark::State& state) {
    BenchWindow window;
    if (state.range(0) == 1) {
        window.form->setNumberChoice({NumberChoice::Kind::WorstCase, {}});
    }
    std::int64_t steps = 0;
    std::int64_t virtualMs = 0;
    for (auto _ : state) {
        const std::int64_t start = window.clock.now();
        window.form->Button3->click();
        steps += window.finishRun();
        virtualMs += window.clock.now() - start;
    }
    state.counters["steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
    state.counters["virtual_s"] =
        benchmark::Counter(double(virtualMs) / 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRunOfTen)->ArgName("worst_case")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Choosing a row of the trace table in the shown window: from the last row
// of a run of ten numbers in their worst case to the first (range 0), or
// from the first to the last (range 1), until the window has painted it.
// The jump back before the next one is not measured.
void BM_TraceTableJump(benchmark::State& state) {
    QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath(QStringLiteral("bench.conf")), QSettings::IniFormat);
    LanguageSwitcher languages(settings);
    ManualClock clock;
    MainWindow window(clock, seed, settings, languages);
    TForm1& form = window.picture();
    form.TrackBar1->setValue(10);
    form.setNumberChoice({NumberChoice::Kind::WorstCase, {}});
    window.findChild<QAction*>(QStringLiteral("traceTableAction"))->trigger();
    window.show();
    form.Button3->click();
    form.walkthroughs().setPaused(true);
    while (form.Button4->isEnabled()) {
        form.Button4->click();
    }
    TraceDock& dock = *window.traceViews().dock();
    const int last = dock.model().rowCount() - 1;
    const auto choose = [&dock](int row) {
        dock.table()->selectionModel()->setCurrentIndex(dock.model().index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        QApplication::processEvents();
    };
    const bool toFirst = state.range(0) == 0;
    choose(toFirst ? last : 0);
    for (auto _ : state) {
        choose(toFirst ? 0 : last);
        state.PauseTiming();
        choose(toFirst ? last : 0);
        state.ResumeTiming();
    }
    state.counters["rows"] = last + 1;
}
BENCHMARK(BM_TraceTableJump)
    ->ArgName("to_last")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
