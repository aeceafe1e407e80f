#include "model/ProgramRun.h"
#include "model/SortRun.h"
#include "model/TaughtProgram.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

// n numbers in ascending order: the longest run of the sort.
std::vector<int> ascending(int n) {
    std::vector<int> numbers(std::size_t(n), 0);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// A whole worst-case run of n numbers by the interpreter, each step with its
// change record; the counter gives the time per step.
void BM_InterpretedRunWithChanges(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const CompiledProgram& sort = TaughtProgram::compiled(ProgramFault::None);
    const std::vector<int> numbers = ascending(n);
    ProgramRun run(sort);
    std::int64_t steps = 0;
    for (auto _ : state) {
        run.start(numbers);
        while (!run.isOver()) {
            benchmark::DoNotOptimize(run.advance(n));
            ++steps;
        }
    }
    state.counters["step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_InterpretedRunWithChanges)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

// The same run counting only, as the comparison of sorts runs it: the final
// counts are all that is kept.
void BM_InterpretedCountingRun(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const CompiledProgram& sort = TaughtProgram::compiled(ProgramFault::None);
    const std::vector<int> numbers = ascending(n);
    ProgramRun run(sort);
    std::int64_t steps = 0;
    for (auto _ : state) {
        run.start(numbers);
        while (!run.isOver()) {
            run.advance(n);
            ++steps;
        }
        benchmark::DoNotOptimize(run.state().counts);
    }
    state.counters["step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_InterpretedCountingRun)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

// The animated run's model, trace included, over a worst-case run of ten.
void BM_SortRunWorstCaseOfTen(benchmark::State& state) {
    NumberChoice worst;
    worst.kind = NumberChoice::Kind::WorstCase;
    int next = 0;
    SortRun run([&next] { return next++ % 100; });
    run.setNumberChoice(worst);
    for (auto _ : state) {
        run.start();
        while (!run.isOver()) {
            benchmark::DoNotOptimize(run.advance(10));
        }
    }
}
BENCHMARK(BM_SortRunWorstCaseOfTen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
