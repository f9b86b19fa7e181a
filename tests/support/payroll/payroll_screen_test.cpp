#include "tests/support/payroll/payroll_screen_test.h"

#include <QMenuBar>

#include "common/screens/settings.h"
#include "payroll/screen_ties.h"

namespace xud {
namespace {

QAction* availableAction(const QList<QAction*>& actions, const std::string& screen) {
    for (QAction* action : actions) {
        if (!action->isEnabled()) continue;
        if (action->menu() == nullptr) {
            if (action->data() == toQt(screen)) return action;
        } else if (QAction* inner = availableAction(action->menu()->actions(), screen)) {
            return inner;
        }
    }
    return nullptr;
}

}  // namespace

PayrollScreenTest::PayrollScreenTest(int startYear, FiscalYearType type)
    : company(startYear, type) {
    clerk.act([this] {
        SET_ALL(company.install());
        window = std::make_unique<PayrollWindow>(company.context());
        tieScreens(*window);
        window->show();
    });
}

PayrollScreenTest::~PayrollScreenTest() {
    clerk.closeEverything();
    clerk.look([this] { window.reset(); });
}

bool PayrollScreenTest::canOpen(const std::string& screen) const {
    return clerk.look(
        [&] { return availableAction(window->menuBar()->actions(), screen) != nullptr; });
}

void PayrollScreenTest::open(const std::string& screen) const {
    if (!canOpen(screen)) throw std::runtime_error("the menu does not offer " + screen);
    clerk.act([this, screen] { availableAction(window->menuBar()->actions(), screen)->trigger(); });
}

bool PayrollScreenTest::isAtMenu() const {
    return clerk.screen().empty() && canOpen("cn_backs");
}

}  // namespace xud
