#pragma once

#include "common/lock_retry.h"
#include "payroll/core/context.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// The password of ADMIN and of OPERADOR in a `TestCompany`.
inline constexpr auto testPassword = "CLAVE";

/// The `Waiting` of a test in which nobody else holds a lock: it fails the test.
void neverWaits();

/// A fresh installation with one company and one fiscal year, as the launcher leaves them: the
/// shipped rows, and no division, employee or open month.
class TestCompany {
public:
    explicit TestCompany(int startYear = 2024, FiscalYearType type = COMERCIAL);

    const InstallTree& install() const { return install_; }
    const Folder& folder() const { return folder_; }
    Context context() const { return {folder_, readCompanyRecord(folder_)}; }

    /// Makes the folder of another fiscal year of the company, from the template.
    Folder addYear(int startYear) const;

    Rows rows(const Layout& table, const RowFilter& filter = {}) const;
    void append(const Layout& table, const Rows& rows) const;
    void update(const Layout& table, const RowChange& change, const RowFilter& filter = {}) const;

    void addDivision(int code, const std::string& name, int printOrder) const;
    /// Makes that month the open one, and closes the one that was.
    void openMonth(int month) const;

private:
    TempFolder drive_;
    InstallTree install_;
    FiscalYearType type_;
    Folder folder_;
};

/// A payroll record as the employee form stores it: a permanent employee of division 1 and
/// contribution category 21, who entered on 01/01/2023 and earns 5,000, except for `changes`.
/// `NOMBRE` follows the surnames and names, and `TBASICO` follows `BASICO`, unless they are given.
Row employee(int code, std::initializer_list<std::pair<Field, Value>> changes = {});

}  // namespace xud
