// The two installed programs, from their start until their first screen is on the display. They
// need an X display, which `scripts/bench.sh` starts.

#include <QtGlobal>
#include <stdexcept>

#include "bench/floor.h"
#include "installer/pictures/pictures.h"
#include "platform/system/console.h"
#include "platform/system/process.h"
#include "tests/support/company/test_installation.h"
#include "tests/support/outside_reader.h"

namespace xud {
namespace {

bool isInSight(const std::string& caption) {
    try {
        outputOf({"xdotool", "search", "--onlyvisible", "--name", caption});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Meant to take under half a second. The floor is one look at the display, by a program that has
/// to be started too.
void firstScreen(benchmark::State& state, const char* program, const char* folder,
                 const char* caption) {
    if (!environmentValue("DISPLAY") || !findProgram("xdotool")) {
        return state.SkipWithError("needs an X display and xdotool");
    }
    qunsetenv("QT_QPA_PLATFORM");
    const TestInstallation install;
    writePictures(install.bmp().make(), install.root());
    for (int company = 0; company < 20; ++company) install.addCompany("TEXTILES ILLIMANI S.R.L.");

    const Folder built = Folder(ownProgram().parent_path()).parent().sub("bin");
    std::optional<Process> running;
    const auto stop = [&] {
        if (!running) return;
        running->kill();
        running->wait();
    };
    const auto start = [&] {
        running.emplace(Command{built.pathOf(program), {}, install.at(folder).path()});
        while (!isInSight(caption)) {
            if (running->status()) throw std::runtime_error("the program ended unseen");
        }
    };
    measureBesideFloor(state,
                       {.prepare = stop, .work = start, .floor = [&] { isInSight(caption); }});
    aim(state, "work_ms", 500);
    stop();
}

BENCHMARK_CAPTURE(firstScreen, launcher, "launcher", ".", "dulo de Planilla de Sueldos")
    ->Apply(turns<9>);
BENCHMARK_CAPTURE(firstScreen, payroll, InstallTree::payrollProgram, "01-EMPRE/2024",
                  "Acceso al Sistema")
    ->Apply(turns<9>);

}  // namespace
}  // namespace xud
