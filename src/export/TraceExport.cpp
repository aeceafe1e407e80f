/*
 * Plays a sort run from start to end in one call and hands the caller the finished run.
 */
#include "export/TraceExport.h"

#include "platform/RandomGenerator.h"

namespace TraceExport {

std::unique_ptr<SortRun> wholeRun(const std::optional<std::vector<int>>& values, std::uint32_t seed,
                                  ProgramFault fault) {
    // Shared with the lambda that the run draws from, so the generator outlives this function.
    auto random = std::make_shared<RandomGenerator>(seed);
    auto run = std::make_unique<SortRun>([random] { return random->below(100); });
    if (values) {
        run->setNumberChoice({NumberChoice::Kind::Given, *values});
    }
    run->setFault(fault);
    run->start();
    const int itemCount = run->itemCount().value_or(startItemCount);
    while (!run->isOver()) {
        run->advance(itemCount);
    }
    return run;
}

} // namespace TraceExport
