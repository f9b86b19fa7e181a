#include "payroll/exchange/import.h"

#include <gmock/gmock.h>

#include <map>

#include "common/remedies.h"
#include "payroll/core/start_up.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/tables.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace ::testing;
using namespace record;

std::map<std::string, std::string> contentsOf(const Folder& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : folder.files()) contents[name] = folder.read(name);
    return contents;
}

/// An earlier installation with two employees and a branch, and a company with others.
class Importing : public Test {
protected:
    Importing() {
        company.append(pl_emple::layout(), {employee(1)});
        company.addDivision(1, "FÁBRICA", 1);
        Table::create(source, pl_emple::layout(), {employee(8), employee(7)});
        writeBranch(cn_sucur::no_suc, 77);
    }

    void writeBranch(const WholeField& field, int number) const {
        const Layout layout("CN_SUCUR", {field});
        Table::create(source, layout, {rowOf(layout, {{field, number}})});
    }
    void list(const char* table) const {
        company.append(pl_dbfs::layout(), {rowOf(pl_dbfs::layout(), {{pl_dbfs::campo, table}})});
    }

    TestCompany company;
    const Folder folder = company.folder();
    TempFolder source;
};

TEST_F(Importing, OlderTablesArriveByFieldNameAndTheRestStays) {
    constexpr TextField wideSurname{"AP_PATERNO", 30};
    constexpr WholeField narrowCode{"NUMERO", 3};
    constexpr DecimalField narrowPay{"BASICO", 7, 1};
    constexpr WholeField dropped{"SOBRANTE", 5};
    const Layout older("PL_EMPLE", {narrowPay, dropped, wideSurname, CI, TIPO_DOC, narrowCode});
    const auto old = [&](int code) {
        return rowOf(older, {{narrowCode, code},
                             {narrowPay, 2500.5_dec},
                             {dropped, 98765},
                             {wideSurname, "IBÁÑEZ DE LA TORRE Y MONTES"},
                             {CI, 3456789},
                             {TIPO_DOC, "CI"}});
    };
    {
        Table table = Table::create(source, older, {old(30), old(20), old(10)});
        writeAlone(table, [&] { table.markDeleted(where(narrowCode, 20)); });
    }
    std::string bytes = source.read("PL_EMPLE.DBF");
    source.erase("PL_EMPLE.DBF");
    source.write("pl_emple.dbf", bytes.replace(bytes.find("98765"), 5, "*****"));
    Table::create(source, usuarios::layout());
    Table::create(source, Layout("PL_AJENA", {CI}));
    list("PL_AJENA");
    list(" pl_emple");
    const auto sourceBefore = contentsOf(source);

    EXPECT_EQ(checkImportSource(folder, source.toString()), std::nullopt);
    importTables(folder, source);

    const auto expected = [](int code) {
        return rowOf(pl_emple::layout(), {{NUMERO, code},
                                          {BASICO, 2500.50_dec},
                                          {AP_PATERNO, "IBÁÑEZ DE LA TORRE Y"},
                                          {CI, 3456789},
                                          {TIPO_DOC, "CI"}});
    };
    const Table employees(folder, "PL_EMPLE");
    EXPECT_EQ(employees.rows(), (Rows{expected(30), expected(10)}));
    EXPECT_EQ(employees.rowsBy(firstTag), (Rows{expected(10), expected(30)}));
    EXPECT_EQ(employees.storedRowCount(), 2);
    EXPECT_EQ(company.rows(pl_divi::layout()).size(), 1);
    EXPECT_EQ(company.rows(usuarios::layout()).size(), 2);
    EXPECT_FALSE(Table::exists(folder, "PL_AJENA"));
    EXPECT_TRUE(contentsOf(source) == sourceBefore);
}

TEST_F(Importing, AFaultInALaterTableChangesNoneAtAll) {
    const auto spoil = [&](const std::function<std::string(std::string)>& change) {
        source.write("CN_SUCUR.DBF", change(source.read("CN_SUCUR.DBF")));
    };
    std::optional<Table> elsewhere;
    const std::string inSource = source.toString() + "CN_SUCUR";
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[&] { elsewhere.emplace(folder, cn_sucur::layout()); }, "CN_SUCUR.DBF está en uso"},
        {[&] {
             writeBranch({"NO_SUC", 5}, 12345);
         },
         "12345 no cabe"},
        {[&] { spoil([](auto b) { return b.replace(b.rfind("77"), 2, "**"); }); }, inSource},
        {[&] { spoil([](auto b) { return b.substr(0, b.size() - 3); }); }, inSource},
        {[&] { spoil([](auto) { return ""; }); }, inSource},
        {[&] { list("../2024/USUARIO"); }, "no es un nombre válido"},
    };
    for (const auto& [cause, message] : faults) {
        SCOPED_TRACE(message);
        cause();
        const auto before = contentsOf(folder);
        EXPECT_THAT([&] { importTables(folder, source); },
                    ThrowsMessage<Error>(HasSubstr(message)));
        EXPECT_TRUE(contentsOf(folder) == before);
        elsewhere.reset();
        writeBranch(cn_sucur::no_suc, 77);
    }
}

TEST_F(Importing, TheFolderItselfIsRefusedByAnySpelling) {
    std::vector<std::string> spellings = {upper(folder.toString()), "../2024/."};
    std::error_code noLinks;  // Wine makes none
    create_directory_symlink(folder.path(), source.path() / "enlace", noLinks);
    if (!noLinks) spellings.push_back(source.toString() + "enlace");
    for (const std::string& typed : spellings) {
        EXPECT_THAT(checkImportSource(folder, typed).value().text, HasSubstr("MISMA GESTION"));
    }
    source.erase("PL_EMPLE.DBF");
    create_hard_link(folder.pathOf("PL_EMPLE.DBF"), source.path() / "PL_EMPLE.DBF");
    EXPECT_THROW(importTables(folder, source), Error);
    EXPECT_EQ(company.rows(pl_emple::layout()), Rows{employee(1)});
}

TEST_F(Importing, ASourceLeftMidWriteIsReadWhole) {
    const Rows two = {employee(8), employee(7)};
    const Rows three = {employee(4), employee(5), employee(6)};
    sweep(
        Fault::cutOff, [&] { Table::create(source, pl_emple::layout(), two); },
        [&](FileSystem& system) {
            Table::create(Folder(source.path(), system), pl_emple::layout(), three);
        },
        [&](bool) {
            importTables(folder, source);
            EXPECT_EQ(company.rows(pl_emple::layout()), Table(source, pl_emple::layout()).rows());
        });
}

TEST_F(Importing, PutsBackATableWhoseLastChangeCannotBeUndone) {
    useRemedies();
    folder.write("PL_EMPLE.JNL", "XUDJNL2F" + std::string(40, 'Z'));  // in force, and damaged
    const std::string damaged = folder.toString() + "PL_EMPLE.JNL";
    EXPECT_THAT([&] { company.rows(pl_emple::layout()); },
                ThrowsMessage<Error>(
                    AllOf(HasSubstr(damaged),
                          HasSubstr("Recupere los datos del resguardo con \"Importa Datos\"."))));
    std::vector<std::string> told;
    startIn(folder, neverWaits, [&](const Error& error) { told.emplace_back(error.what()); });
    EXPECT_THAT(told, ElementsAre(HasSubstr(damaged)));

    importTables(folder, source);
    EXPECT_EQ(company.rows(pl_emple::layout()), Table(source, pl_emple::layout()).rows());
    EXPECT_THAT(folder.files("*.JNL"), IsEmpty());
}

/// What the tables that the source replaces hold.
struct Replaced {
    Replaced(const Folder& folder, Access access)
        : employees(Table(folder, pl_emple::layout(), access).rowsBy(firstTag)),
          branches(Table(folder, cn_sucur::layout(), access).rows()) {}

    bool operator==(const Replaced&) const = default;

    Rows employees;
    Rows branches;
};

TEST_F(Importing, StruckAtAnyCallAllTablesAreOldOrAllNewOnceTheProgramStartsAgain) {
    expectWholeOrNothing<Replaced>(
        folder, [&](FileSystem& system) { importTables(Folder(folder.path(), system), source); },
        [](const Folder& year) { startIn(year, neverWaits); }, Telling::truly);
}

}  // namespace
}  // namespace xud
