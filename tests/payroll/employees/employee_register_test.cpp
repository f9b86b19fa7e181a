#include "payroll/employees/employee_register.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace record;

class EmployeeRegister : public ::testing::Test {
protected:
    TestCompany company;
    Table employees{company.folder(), pl_emple::layout()};
    Table months{company.folder(), pl_emplm::layout()};
};

TEST_F(EmployeeRegister, ADeletedEmployeesCodeReturnsOnlyWhenNoMonthRowCarriesIt) {
    EXPECT_EQ(nextEmployeeCode(employees, months), 1);

    company.append(pl_emple::layout(), {employee(10), employee(9), employee(2)});
    company.append(pl_emplm::layout(), {employee(9), employee(2)});
    EXPECT_EQ(nextEmployeeCode(employees, months), 11);

    for (const int code : {10, 9}) {
        ASSERT_FALSE(deleteEmployee(employees, code, neverWaits));
        EXPECT_EQ(nextEmployeeCode(employees, months), 10);
    }
    EXPECT_FALSE(addEmployee(employees, employee(10), neverWaits));
}

TEST_F(EmployeeRegister, TheFullNameIsJoinedFromItsTrimmedParts) {
    const struct {
        std::string paternal, maternal, names, stored;
    } cases[] = {
        {" PEÑA", "", " ANA", "PEÑA  ANA"},
        {"", "MAMANI", "ANA", "MAMANI ANA"},
        {"PEÑA", "ROCA", std::string(50, 'A'), "PEÑA ROCA " + std::string(40, 'A')},
    };
    int code = 0;
    for (const auto& [paternal, maternal, names, stored] : cases) {
        const Row typed = employee(
            ++code,
            {{AP_PATERNO, paternal}, {AP_MATERNO, maternal}, {NOMBRES, names}, {NOMBRE, "?"}});
        ASSERT_FALSE(addEmployee(employees, typed, neverWaits));
        EXPECT_EQ(employees.rows().back()[NOMBRE], stored);
    }
}

TEST_F(EmployeeRegister, ModifyingKeepsWhatAnotherUserHasEnteredForTheMonth) {
    company.append(pl_emple::layout(), {employee(1, {{SALDO_ANT, 812}, {NO_HRS_X, 6}})});
    ASSERT_FALSE(
        modifyEmployee(employees, employee(1, {{BASICO, 6000}, {TBASICO, 1}}), neverWaits));
    const Row row = *employees.first();
    EXPECT_EQ(row[TBASICO], 6000);
    EXPECT_EQ(row[SALDO_ANT], 812);
    EXPECT_EQ(row[NO_HRS_X], 6);
}

TEST_F(EmployeeRegister, ARowThatGoesWhileTheLockIsAwaitedIsRefused) {
    const Row row = employee(1, {{NO_MES, 3}, {ANIO, 2024}});
    const struct {
        const Layout& table;
        std::function<Refusal(const Waiting&)> write;
        const char* title;
    } cases[] = {
        {pl_emple::layout(), [&](auto& waiting) { return modifyEmployee(employees, row, waiting); },
         "Modificación de Datos"},
        {pl_emple::layout(), [&](auto& waiting) { return deleteEmployee(employees, 1, waiting); },
         "Borrado de Datos"},
        {pl_emplm::layout(),
         [&](auto& waiting) { return correctMonthRow(months, row, 3, 2024, waiting); },
         "Modificación de Datos"},
    };
    for (const auto& each : cases) {
        company.append(each.table, {row});
        Table elsewhere(company.folder(), each.table);
        std::optional<TableLock> lock = elsewhere.tryLock();
        const Refusal refusal = each.write([&] {
            elsewhere.markDeleted(where(NUMERO, 1));
            lock->commit();
            lock.reset();
        });
        EXPECT_EQ(refusal,
                  (Message{"ERROR!!! Código Inxistente  ", each.title, Icon::information}));
    }
}

TEST_F(EmployeeRegister, UsersAddingAtOnceNeverStoreACodeTwice) {
    constexpr int users = 4;
    constexpr int codes = 15;
    std::latch ready(users);
    const auto user = [&] {
        Table own(company.folder(), pl_emple::layout());
        ready.arrive_and_wait();
        for (int code = 1; code <= codes; ++code) {
            addEmployee(own, employee(code), std::this_thread::yield);
        }
    };
    std::vector<std::jthread> threads(users);
    for (std::jthread& thread : threads) thread = std::jthread(user);
    threads.clear();

    const Rows rows = employees.rows();
    ASSERT_EQ(rows.size(), codes);
    for (int code = 1; code <= codes; ++code) EXPECT_EQ(rows[code - 1][NUMERO], code);
}

}  // namespace
}  // namespace xud
