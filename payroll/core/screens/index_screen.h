#pragma once

#include <vector>

#include "payroll/core/screens/payroll_window.h"
#include "platform/forms/buttons.h"

namespace xud {

/// Rebuilds the indexes of the given tables. One that fails is reported, and the others go on.
class IndexScreen : public MenuScreen {
public:
    IndexScreen(PayrollWindow& payroll, std::vector<const Layout*> tables);

private:
    void rebuild();

    std::vector<const Layout*> tables_;

    AcceptButton Command1{"Command1"};
    ExitButton Command2{"Command2"};
};

}  // namespace xud
