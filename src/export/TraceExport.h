#pragma once

#include "model/SortRun.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The whole run that the window would show first, without a window: on the
// numbers given, or on random ones drawn from the seed as the window draws
// them, n being their count or the n the window starts with. For the trace
// table and the worksheet written from the command line, of the right program
// or of one with a planted fault.
namespace TraceExport {

// The n slider's position when the window opens.
inline constexpr int startItemCount = 7;

std::unique_ptr<SortRun> wholeRun(const std::optional<std::vector<int>>& values, std::uint32_t seed,
                                  ProgramFault fault = ProgramFault::None);

} // namespace TraceExport
