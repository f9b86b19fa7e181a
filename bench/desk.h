#pragma once

#include <array>

#include "payroll/core/screens/payroll_window.h"
#include "payroll/screen_ties.h"
#include "platform/forms/application.h"
#include "tests/support/company/test_company.h"

namespace xud {

/// The payroll program's window on a company, drawn off the screen. One at a time.
class Desk {
public:
    explicit Desk(const TestCompany& company) : window_(company.context()) {
        tieScreens(window_);
        window_.show();
    }

    /// Returns once the screen has been painted.
    QWidget& open(const std::string& screen) {
        window_.open(screen);
        Application::processEvents();
        Application::frontWindow()->repaint();
        return *Application::frontWindow();
    }

    /// Returns once the screen in front, or one that has just finished, is gone.
    static void close() {
        if (auto* screen = dynamic_cast<Screen*>(Application::frontWindow())) screen->finish();
        Application::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Application::processEvents();
    }

private:
    int argc_ = 3;
    std::array<std::string, 3> arguments_{"bench", "-platform", "offscreen"};
    std::array<char*, 3> argv_{arguments_[0].data(), arguments_[1].data(), arguments_[2].data()};
    Application application_{argc_, argv_.data()};
    PayrollWindow window_;
};

}  // namespace xud
