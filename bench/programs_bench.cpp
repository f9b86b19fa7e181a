// December of 5,000 employees, computed by the payroll program itself as a clerk has it computed:
// the Linux program, and the Windows one under Wine, each worked by keys on a display of its own,
// from the press of "Procesar Planilla" until its end is told. `scripts/bench.sh` names the
// Windows programs and the Wine to copy for them. Both stand beside the floor of `monthProcessed`,
// taken on Linux, so that their times beside it compare the two.

#include "bench/floor.h"
#include "bench/monthly_firm.h"
#include "platform/system/console.h"
#include "platform/system/process.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/desktop/wine.h"
#include "tests/support/outside_reader.h"

namespace xud {
namespace {

constexpr std::int64_t employees = 5000;

/// The payroll program on the firm, logged in as ADMIN, while the object lives.
class Payroll {
public:
    Payroll(const Desktop& desktop, const Command& command) : desktop_(desktop), process_(command) {
        desktop_.waitForFront("^Acceso al Sistema", 60s);
        // Past the day's date, exchange rate and UFV, which stay as they are.
        desktop_.press({"Return", "Return", "Return"});
        desktop_.type(std::string("ADMIN\n") + testPassword + "\n\n");
    }
    Payroll(const Payroll&) = delete;
    Payroll& operator=(const Payroll&) = delete;
    ~Payroll() {
        process_.kill();
        process_.wait();
    }

    /// From the menu, or from the end of an earlier run, to the month's entries.
    void openEntries() const {
        if (!desktop_.windows(ending).empty()) desktop_.press({"Return"});
        desktop_.waitForFront("GESTION:", 60s);
        desktop_.press({"alt+s", "Right", "Return"});
        desktop_.waitForFront("REGISTRO DE  : Dias trabajados", 300s);
        desktop_.type("2.46\n2.47\n");  // the UFVs at the end of November and of December
    }
    void process() const {
        desktop_.press({"alt+p"});
        desktop_.waitForFront(ending, 300s);  // "Proceso de la Planilla Concluido"
    }

private:
    static constexpr auto ending = "^Planilla de Sueldos$";

    const Desktop& desktop_;
    Process process_;
};

void monthInProgram(benchmark::State& state, bool windows) {
    const std::optional<std::string> windowsPrograms = environmentValue("XUD_WINDOWS_PROGRAMS");
    if (!findProgram("xdotool") || (windows && !windowsPrograms)) {
        return state.SkipWithError("needs xdotool, and for Windows the Windows programs and Wine");
    }
    const MonthlyFirm firm(employees);
    firm.computeDecember();
    const Desktop desktop;
    std::optional<Wine> wine;
    Command command{.program = Folder(ownProgram().parent_path())
                                   .parent()
                                   .sub("bin")
                                   .pathOf(InstallTree::payrollProgram),
                    .workingFolder = firm.folder().path()};
    if (windows) {
        wine.emplace(firm.install().root().parent());
        command =
            wine->program(Path(*windowsPrograms) / InstallTree::payrollProgram, firm.folder());
    }
    const Payroll payroll(desktop, command);
    const auto written = [&] { return last_write_time(firm.folder().pathOf("PL_EMPLM.DBF")); };
    const auto before = written();
    measureBesideFloor(state, {.prepare = [&] { payroll.openEntries(); },
                               .work = [&] { payroll.process(); },
                               .floor = [&] { firm.floor(); }});
    if (written() == before) state.SkipWithError("the program wrote no payroll");
}

BENCHMARK_CAPTURE(monthInProgram, linux, false)->Arg(employees)->Apply(turns<5>);
BENCHMARK_CAPTURE(monthInProgram, windows, true)->Arg(employees)->Apply(turns<5>);

}  // namespace
}  // namespace xud
