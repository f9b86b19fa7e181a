#include "launcher/screens/launcher_window.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "common/screens/settings.h"
#include "launcher/screens/selector_screen.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "platform/system/process.h"

namespace xud {
namespace {

/// Events go on meanwhile: the desktop expects answers even of a program with no window in sight.
int exitStatusOf(Process& process) {
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (process.status()) loop.quit();
    });
    poll.start(std::chrono::milliseconds(50));
    loop.exec();
    return process.wait();
}

/// A picture that cannot be read shows blank, and tells nothing of why: this throws the error that
/// names the longest path among those of the pictures, where the system takes none so long.
void requirePicturesWithinReach(const Folder& pictures) {
    if (!pictures.exists()) return;
    const std::vector<Path> paths = pictures.system().list(pictures.path());
    if (paths.empty()) return;
    requireShortEnough(
        std::ranges::max(paths, {}, [](const Path& path) { return path.native().size(); }));
}

}  // namespace

LauncherWindow::LauncherWindow(InstallTree install)
    : MainWindow(" Ostavel \"QIZ-VOQ\"  MÓDULO PLANILLA DE SUELDOS", install.icon(),
                 Buttons::minimise),
      install_(std::move(install)) {}

void LauncherWindow::main0p() {
    bool started = false;
    for (bool ended = false; !ended;) {
        SET_OFF();
        SET_ALL(install_);
        showMaximized();
        // Said once, at the start: every turn shows the same pictures.
        if (!std::exchange(started, true)) {
            guarded([&] { requirePicturesWithinReach(install_.bmp()); });
        }
        const std::optional<ChosenYear> year = main1p();
        if (!year) return;
        guarded([&] { ended = runPayroll(*year); });
    }
}

std::optional<ChosenYear> LauncherWindow::main1p() {
    SelectorScreen selector(install_);
    onCloseRequest([&] { selector.finish(); });
    const auto untie = qScopeGuard([this] { onCloseRequest({}); });
    selector.run(Qt::NonModal);
    return selector.chosen();
}

bool LauncherWindow::runPayroll(const ChosenYear& year) {
    clearWaitWindow();
    const Folder rutax = CompanyRegister(install_).yearFolder(year.sdir1x, year.sdir2x);
    if (!rutax.hasFile(InstallTree::payrollProgram)) {
        tell({"No existe la Gestión Seleccionada", "Gestión inexistente"});
        return false;
    }

    Process payroll(
        {.program = rutax.pathOf(InstallTree::payrollProgram), .workingFolder = rutax.path()});
    hide();
    const int status = exitStatusOf(payroll);
    install_ = InstallTree(install_.rootNamed(InstallTree::rootName));
    return status == endOfWholeRun;
}

}  // namespace xud
