#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "payroll/core/screens/payroll_window.h"
#include "tests/support/company/test_company.h"
#include "tests/support/screens/clerk.h"

namespace xud {

/// The payroll program on a fresh company, as it stands after a login with every right.
class PayrollScreenTest : public ::testing::Test {
public:
    explicit PayrollScreenTest(int startYear = 2024, FiscalYearType type = COMERCIAL);
    ~PayrollScreenTest() override;

protected:
    /// Chooses the bar or pad that opens that screen. Throws when it cannot be chosen.
    void open(const std::string& screen) const;
    bool canOpen(const std::string& screen) const;
    /// Whether no screen is open and the menu can be used.
    bool isAtMenu() const;

    TestCompany company;
    Clerk clerk;
    std::unique_ptr<PayrollWindow> window;
};

}  // namespace xud
