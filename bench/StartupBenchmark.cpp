/*
 * Times child processes from spawn to exit and compares the medians of two kinds of window. The
 * same executable plays both roles: main hands over to probe when the first argument carries the
 * probe prefix, and otherwise runs the benchmarks. Each iteration calls measure, which starts a
 * child and learns of its success from the exit status alone. Results go to the benchmark library
 * and also into a shared map, which printComparison reads once all benchmarks have run.
 */
#include "BareWindow.h"

#include "app/TForm1.h"
#include "platform/Fonts.h"
#include "platform/QtClock.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Start-up to the first painted window, the program against a bare Qt window
// with the same controls. Every measurement starts a fresh process of this
// program in probe mode, which builds one of the two windows, shows it and
// exits as soon as its first paint is done; the parent measures the time
// from start to exit and reads the process's peak memory.

namespace {

// measure builds the child's first argument from this prefix and main recognises it there, so both
// must use the same text.
const char* const probeOption = "--probe=";

// Ends the process once the event loop has finished the first paint.
class ExitAfterFirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The filter sees the event before the window handles it, so exiting right here would
            // come before any drawing. The queued call waits for the event loop. _Exit skips
            // destructors and exit handlers, which keeps teardown out of the measured time, and
            // status 0 is what measure accepts as success.
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        // The base class returns false, which lets the event go on to the window so that it really
        // paints.
        return QObject::eventFilter(watched, event);
    }
};

// Any name other than "program" gets the bare window. The filter is declared before either window,
// so it outlives them, and it is installed before show() so that the first paint cannot slip past
// it. The font is registered only in the program's branch and so counts towards the program's time
// alone.
int probe(const std::string& window, int argc, char** argv) {
    QApplication application(argc, argv);
    ExitAfterFirstPaint exitAfterFirstPaint;
    if (window == "program") {
        Fonts::registerTahoma();
        QtClock clock;
        TForm1 form(clock, 1);
        form.installEventFilter(&exitAfterFirstPaint);
        form.show();
        return QApplication::exec();
    }
    const std::unique_ptr<QWidget> bare = makeBareWindow();
    bare->installEventFilter(&exitAfterFirstPaint);
    bare->show();
    return QApplication::exec();
}

struct Measurement {
    double seconds = 0;
    double peakMiB = 0;
    // False by default, so the empty Measurement returned after a failed spawn already reads as a
    // failure.
    bool ok = false;
};

// Keyed by window name. The single results are kept because the library's counter gives a mean,
// while the printed comparison needs medians.
std::map<std::string, std::vector<Measurement>> measurements;

Measurement measure(const std::string& window) {
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    // readlink adds no terminator and returns the length, so the buffer is cut to it. On failure
    // the path becomes empty, nothing can be started from it and the measurement is not ok.
    self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    std::string option = probeOption + window;
    char* const args[] = {self.data(), option.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, args, environ) != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child; RUSAGE_CHILDREN would give the largest peak among
    // all children so far. Linux counts ru_maxrss in KiB, so 51200 becomes 50 MiB.
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), double(usage.ru_maxrss) / 1024.0,
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

void BM_StartUpToFirstPaint(benchmark::State& state, const char* window) {
    double peakMiB = 0;
    for (auto _ : state) {
        const Measurement result = measure(window);
        if (!result.ok) {
            state.SkipWithError("the probe process failed");
            break;
        }
        state.SetIterationTime(result.seconds);
        peakMiB += result.peakMiB;
        measurements[window].push_back(result);
    }
    // kAvgIterations divides the sum by the iterations: 15 runs adding up to 750 MiB show as 50.
    state.counters["peak_MiB"] = benchmark::Counter(peakMiB, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, bare, "bare")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, program, "program")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// Takes a copy because it sorts. Fifteen values give index 7, the middle one; an even number gives
// the upper of the two middle ones, index 2 of four.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double medianOf(const std::string& window, double Measurement::*field) {
    std::vector<double> values;
    // A window with no results gets an empty entry from operator[], and its median is then 0.
    for (const Measurement& measurement : measurements[window]) {
        values.push_back(measurement.*field);
    }
    return median(values);
}

void printComparison() {
    const double programTime = medianOf("program", &Measurement::seconds);
    const double bareTime = medianOf("bare", &Measurement::seconds);
    const double programPeak = medianOf("program", &Measurement::peakMiB);
    const double barePeak = medianOf("bare", &Measurement::peakMiB);
    // Without results for the bare window, for example when a filter left it out, there is nothing
    // to divide by.
    if (bareTime <= 0 || barePeak <= 0) {
        return;
    }
    std::printf("start-up to first paint, median: program %.1f ms, bare window %.1f ms, "
                "ratio %.2f (goal <= 1.20)\n",
                programTime * 1000, bareTime * 1000, programTime / bareTime);
    std::printf("peak memory, median: program %.1f MiB, bare window %.1f MiB, ratio %.2f "
                "(goal <= 1.30)\n",
                programPeak, barePeak, programPeak / barePeak);
}

} // namespace

int main(int argc, char** argv) {
    // Set before any child is started, since children inherit this environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // This must come before the benchmarks run: a child that missed this branch would run them
    // itself and start children of its own. For "--probe=bare" the text after the prefix is
    // "bare".
    if (argc > 1 && std::strncmp(argv[1], probeOption, std::strlen(probeOption)) == 0) {
        return probe(argv[1] + std::strlen(probeOption), argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    return 0;
}
