#include "bench/memory.h"

#include <fstream>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace xud {

void restartMemoryPeak() {
#ifdef __GLIBC__
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
#endif
}

std::optional<double> memoryPeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kilobytes = 0;
        if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    return std::nullopt;
}

std::optional<double> heapInUse() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#else
    return std::nullopt;
#endif
}

}  // namespace xud
