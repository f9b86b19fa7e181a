#include "bench/memory.h"

// The benchmarks measure no memory here.

namespace xud {

void restartMemoryPeak() {}

std::optional<double> memoryPeakMegabytes() {
    return std::nullopt;
}

std::optional<double> heapInUse() {
    return std::nullopt;
}

}  // namespace xud
