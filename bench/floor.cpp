#include "bench/floor.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace xud {
namespace {

constexpr std::size_t bufferSize = std::size_t{128} * 1024;

double secondsOf(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void measureBesideFloor(benchmark::State& state, const Comparison& comparison) {
    std::vector<double> work;
    std::vector<double> floor;
    while (state.KeepRunning()) {
        if (comparison.prepare) comparison.prepare();
        floor.push_back(secondsOf(comparison.floor));
        work.push_back(secondsOf(comparison.work));
        state.SetIterationTime(work.back());
    }
    state.counters["work_ms"] = medianOf(work) * 1000;
    state.counters["floor_ms"] = medianOf(floor) * 1000;
    state.counters["times_floor"] = medianOf(work) / medianOf(floor);
    if (comparison.limit != 0) aim(state, "times_floor", comparison.limit);
}

void aim(benchmark::State& state, const std::string& name, double most) {
    state.counters["most_" + name] = most;
}

void readPlainly(const Folder& folder, const std::string& name) {
    const auto file = folder.system().open(folder.pathOf(name), OpenMode::read);
    std::string buffer(bufferSize, '\0');
    for (std::uint64_t offset = 0; file->read(offset, buffer) != 0;) offset += buffer.size();
}

void writePlainly(const Folder& folder, std::uint64_t bytes) {
    const auto file = folder.system().open(folder.pathOf("FLOOR.TMP"), OpenMode::create);
    const std::string buffer(bufferSize, 'x');
    for (std::uint64_t offset = 0; offset < bytes; offset += buffer.size()) {
        file->write(offset, std::string_view(buffer).substr(0, bytes - offset));
    }
    file->sync();
}

}  // namespace xud
