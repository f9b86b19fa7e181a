#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/system/folder.h"

// A time alone tells of the machine as much as of the code. So each is shown beside its floor: the
// least that the same job could cost, measured in turns with it. `scripts/bench.sh` runs them all
// and prints each figure beside its floor and what it is meant to stay within.

namespace xud {

struct Comparison {
    std::function<void()> prepare;  ///< Before each turn, off the clock. May be left out.
    std::function<void()> work;
    std::function<void()> floor;
    double limit = 0;  ///< The most that `times_floor` is meant to be. May be left out.
};

/// Runs a benchmark's whole loop. Its time is that of the work; the counters give the medians
/// `work_ms` and `floor_ms`, and their ratio `times_floor`.
void measureBesideFloor(benchmark::State& state, const Comparison& comparison);

/// Says the most that the counter `name` is meant to be, in a counter `most_` + name. The name
/// `growth` stands for the ratio of `work_ms` to that of the same benchmark for a tenth of the
/// employees.
void aim(benchmark::State& state, const std::string& name, double most);

/// `BENCHMARK(filteredScan)->Apply(turns<15>);`
template <int Count>
void turns(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(Count)->Unit(benchmark::kMillisecond);
}

// What floors are made of.
void readPlainly(const Folder& folder, const std::string& name);
/// Writes that many bytes to a file of its own in the folder, and flushes them.
void writePlainly(const Folder& folder, std::uint64_t bytes);

}  // namespace xud
