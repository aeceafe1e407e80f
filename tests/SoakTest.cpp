#include "StressDriver.h"
#include "app/TForm1.h"
#include "platform/ManualClock.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceTableModel.h"

#include <QApplication>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps its own heap, which mallinfo2() does not see; g++
// ships no header for its allocator's statistics.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Runs of ten numbers at the fastest speed, started back to back on the
// virtual clock. Once the first runs have warmed Qt's caches, the heap must
// stay flat: whatever a run takes it gives back. The long tier soaks for a
// whole classroom day of eight hours of virtual time (some 1500 runs), the
// quick tier for one hour; TRIDENI_SOAK_MINUTES sets the length. The trace
// table stands beside the picture and follows every step, and after each run
// the teacher goes back to its first row and on to its last again; every row
// of every run holds the program's variables at its step, blank where the run
// has not assigned them yet.

namespace {

constexpr std::int64_t defaultSoakMinutes = 8 * 60;
// Qt's glyph caches and the surfaces' text layouts fill as each value cell
// lays out every number it gets to show once; random runs would take some 300
// runs to show each cell all hundred of them. The soak writes them all on
// every cell first, so a few runs then warm up the rest.
constexpr int warmUpRuns = 20;
// The heap breathes by a few kilobytes from run to run; a run that kept a few
// hundred bytes would show as more than this within the hour.
constexpr std::int64_t toleratedGrowthBytes = 64 * 1024;

std::int64_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

std::int64_t soakMilliseconds() {
    const char* minutes = std::getenv("TRIDENI_SOAK_MINUTES");
    const std::int64_t chosen =
        minutes != nullptr && *minutes != '\0' ? std::strtoll(minutes, nullptr, 10) : 0;
    return (chosen > 0 ? chosen : defaultSoakMinutes) * 60 * 1000;
}

// Writes every number a run can show on every value cell, as the run writes
// them: the four spaces that cover the number before, then the number.
void showEveryNumberOnEveryCell(TForm1& form) {
    for (int k = 1; k <= 11; ++k) {
        Canvas& canvas = form.ValueBalls[k]->canvas();
        for (int value = 0; value < 100; ++value) {
            canvas.textOut(7, 5, QStringLiteral("    "));
            canvas.textOut(7, 5, QString::number(value));
        }
    }
}

TEST(SoakTest, RunsBackToBackKeepTheHeapFlat) {
    ManualClock clock;
    TForm1 form(clock, 5150);
    form.show();
    TraceDock table(form.walkthroughs(), nullptr);
    table.show();
    form.walkthroughs().setObserver(
        [&table](Walkthrough, WalkthroughEvent) { table.walkthroughEvent(); });
    const auto chooseRow = [&table](int row) {
        table.table()->selectionModel()->setCurrentIndex(table.model().index(row, 0),
                                                         QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    };
    showEveryNumberOnEveryCell(form);
    form.TrackBar1->setValue(10);
    form.TrackBar2->setValue(20);

    const std::int64_t soakEnd = soakMilliseconds();
    int runs = 0;
    std::int64_t heapAfterWarmUp = 0;
    while (clock.now() < soakEnd) {
        form.Button3->click();
        clock.advanceWhileArmed(form.Timer3);
        ASSERT_EQ(form.RunStep, 19) << "run " << runs;
        const int lastRow = table.model().rowCount() - 1;
        ASSERT_EQ(lastRow + 1, form.sortRun().stepsTaken());
        // Each run starts with the last one's values in its variables; its
        // rows hold only what it assigned itself.
        ASSERT_EQ(tracedVariablesDiffer(form.sortRun().trace(), 1, lastRow + 1), "")
            << "run " << runs;
        chooseRow(0);
        chooseRow(lastRow);
        ASSERT_EQ(form.RunStep, 19) << "run " << runs << " back at its end";
        // The message loop gets its turn between runs: repaints, deferred work.
        QApplication::processEvents();
        ++runs;
        if (runs == warmUpRuns) {
            heapAfterWarmUp = heapInUse();
        }
    }
    const std::int64_t heapAtEnd = heapInUse();
    ASSERT_GT(runs, warmUpRuns);
    RecordProperty("runs", runs);
    RecordProperty("heapAfterWarmUp", std::to_string(heapAfterWarmUp));
    RecordProperty("heapAtEnd", std::to_string(heapAtEnd));
    EXPECT_LE(heapAtEnd - heapAfterWarmUp, toleratedGrowthBytes)
        << "after " << runs << " runs the heap grew from " << heapAfterWarmUp << " to " << heapAtEnd
        << " bytes";
}

} // namespace
