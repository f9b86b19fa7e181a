#pragma once

#include <optional>

// What the system tells of this process's memory: nothing where it does not.

namespace xud {

/// Gives the heap's free memory back to the system, and starts the process's peak afresh.
void restartMemoryPeak();

/// The most memory that the whole process has held since the last restart, in megabytes.
std::optional<double> memoryPeakMegabytes();

/// The bytes that the heap has handed out and not had back.
std::optional<double> heapInUse();

}  // namespace xud
