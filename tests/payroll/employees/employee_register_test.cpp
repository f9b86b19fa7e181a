#include "payroll/employees/employee_register.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace record;

class EmployeeRegister : public ::testing::Test {
protected:
    EmployeeRegister() { company.openMonth(3); }

    /// As a form filled with `row` while March is open.
    FilledEmployee filledWith(const Row& row) const { return {FilledRow(row, row), {3, 2024}}; }
    SaveRefusal add(Table& table, const Row& typed, const Waiting& waiting = neverWaits) const {
        return addEmployee(table, statuses, year, typed, filledWith(typed), waiting);
    }
    /// As a form filled with what is stored now.
    SaveRefusal modify(const Row& typed, const Waiting& waiting = neverWaits) {
        const Row stored = employees.first(where(NUMERO, typed[NUMERO])).value_or(typed);
        return modifyEmployee(employees, statuses, year, typed, filledWith(stored), waiting);
    }
    static Refusal messageOf(const SaveRefusal& refusal) {
        return refusal ? Refusal(refusal->message) : std::nullopt;
    }

    TestCompany company{2023, INDUSTRIAL};
    const FiscalYear year = company.context().year;
    Table statuses{company.folder(), pl_ctrlm::layout()};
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
    EXPECT_FALSE(add(employees, employee(10)));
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
        ASSERT_FALSE(add(employees, typed));
        EXPECT_EQ(employees.rows().back()[NOMBRE], stored);
    }
}

TEST_F(EmployeeRegister, ModifyingKeepsWhatAnotherUserHasEnteredForTheMonth) {
    company.append(pl_emple::layout(), {employee(1, {{SALDO_ANT, 812}, {NO_HRS_X, 6}})});
    ASSERT_FALSE(modify(employee(1, {{BASICO, 6000}, {TBASICO, 1}})));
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
        {pl_emple::layout(), [&](auto& waiting) { return messageOf(modify(row, waiting)); },
         "Modificación de Datos"},
        {pl_emple::layout(), [&](auto& waiting) { return deleteEmployee(employees, 1, waiting); },
         "Borrado de Datos"},
        {pl_emplm::layout(),
         [&](auto& waiting) {
             return messageOf(correctMonthRow(months, row, FilledRow(row, row), 3, 2024, waiting));
         },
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
            add(own, employee(code), std::this_thread::yield);
        }
    };
    std::vector<std::jthread> threads(users);
    for (std::jthread& thread : threads) thread = std::jthread(user);
    threads.clear();

    const Rows rows = employees.rows();
    ASSERT_EQ(rows.size(), codes);
    for (int code = 1; code <= codes; ++code) EXPECT_EQ(rows[code - 1][NUMERO], code);
}

TEST_F(EmployeeRegister, ASaveOfAFormKeepsWhatAnotherUserSavedMeanwhileUnlessItChangesItToo) {
    const Row filled = employee(1, {{BASICO, 7327.12_dec}, {CARGO, "CONTADOR"}});
    company.append(pl_emple::layout(), {filled});
    ASSERT_FALSE(modify(employee(1, {{BASICO, 9000}, {CARGO, "CONTADOR"}})));

    Row typed = filled;
    typed.set(CARGO, "GERENTE");
    const FilledEmployee asFilled = filledWith(filled);
    ASSERT_FALSE(modifyEmployee(employees, statuses, year, typed, asFilled, neverWaits));
    EXPECT_EQ(employees.first()->operator[](BASICO), 9000);
    EXPECT_EQ(employees.first()->operator[](CARGO), "GERENTE");

    typed.set(BASICO, 8000);
    const SaveRefusal refused =
        modifyEmployee(employees, statuses, year, typed, asFilled, neverWaits);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->fillAnew);
    EXPECT_THAT(refused->message.text, ::testing::StartsWith("El empleado 1-"));
    EXPECT_EQ(employees.first()->operator[](BASICO), 9000);
}

TEST_F(EmployeeRegister, AFormFilledBeforeAnotherUserClosedTheMonthStoresNothing) {
    company.append(pl_emple::layout(), {employee(1)});
    const FilledEmployee filledInMarch = filledWith(employee(1));
    company.openMonth(4);
    const Row withdrawn = employee(1, {{FE_RETIRO, Date(2024, 3, 15)}, {MOTIRETIRO, 1}});
    for (const SaveRefusal& refused :
         {modifyEmployee(employees, statuses, year, withdrawn, filledInMarch, neverWaits),
          addEmployee(employees, statuses, year, employee(2), filledInMarch, neverWaits)}) {
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->fillAnew);
        EXPECT_THAT(refused->message.text,
                    ::testing::StartsWith("El mes 3 de 2024 fue cerrado por otro usuario"));
    }
    EXPECT_EQ(employees.rows().size(), 1U);
    EXPECT_TRUE(employees.first()->operator[](FE_RETIRO).isEmpty());
}

}  // namespace
}  // namespace xud
