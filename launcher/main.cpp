/*
 * Shows the splash while the main window is built over the current folder, then runs the window;
 * the exit status is 0 if `guarded` returns true.
 */
#include "common/remedies.h"
#include "launcher/screens/launcher_window.h"
#include "launcher/screens/splash.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
    using namespace xud;
    const Application application(argc, argv);
    useRemedies();
    const bool ended = guarded([] {
        std::optional<Presenta> splash(Application::arguments().value(1, "QIZ-VOQ").toStdString());
        LauncherWindow window{InstallTree(Folder::current())};
        splash.reset();
        window.main0p();
    });
    return ended ? 0 : 1;
}
