#pragma once

#include "common/install_tree.h"
#include "platform/forms/main_window.h"

namespace xud {

struct ChosenYear;

/// The launcher's main window and its loop.
class LauncherWindow : public MainWindow {
public:
    explicit LauncherWindow(InstallTree install);

    /// Shows the selector and runs the payroll program of the chosen fiscal year, turn by turn,
    /// until either ends the run. Throws when the selector cannot be opened.
    void main0p();

private:
    std::optional<ChosenYear> main1p();
    /// Returns whether the payroll program has ended the whole run.
    bool runPayroll(const ChosenYear& year);

    InstallTree install_;
};

}  // namespace xud
