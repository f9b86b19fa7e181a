#include "launcher/deletion.h"

#include "common/held_tables.h"
#include "tests/support/company/test_company.h"
#include "tests/support/company/test_installation.h"
#include "tests/support/error_matchers.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

using namespace empresas;
using namespace ::testing;

std::optional<Remains> deleteFirst(CompanyRegister companies, const Waiting& waiting = neverWaits) {
    return deleteCompany(companies, "01", waiting);
}

/// Company 01 has two fiscal years of a few files each, and a backup in the second.
struct TwoYears : TestInstallation {
    TwoYears() {
        addCompany("Illimani", {2016, 2017});
        for (const Folder& year : at("01-EMPRE").folders()) {
            for (const std::string& table : tablesIn(year)) {
                if (table != "PL_EMPLE" && table != "EMPRESAS") Table::erase(year, table);
            }
        }
        at("01-EMPRE/2017/backup").make().write("PL_01.ZIP", "an archive");
        records = filesUnder(at("01-EMPRE"));
    }

    std::size_t flaggedRows() const { return open().table().rows(where(EMP_DELE, true)).size(); }

    std::map<std::string, std::size_t> records;
};

TEST(DeleteCompany, KeepsACopyFlagsItsRowsAndErasesItsFolders) {
    const TwoYears install;
    install.addCompany("Sajama");
    install.at("01-EMPRE/_NUEVA").make().write("X", "of an addition that was cut off");

    EXPECT_THAT(deleteFirst(install.open()), Optional(IsEmpty()));
    EXPECT_EQ(filesUnder(install.at("Deled_01-EMPRE")), install.records);
    EXPECT_FALSE(install.at("01-EMPRE").exists());
    EXPECT_EQ(install.flaggedRows(), 3);
    EXPECT_EQ(install.open().liveYears("02").size(), 1);

    EXPECT_EQ(deleteFirst(install.open()), std::nullopt);
}

TEST(DeleteCompany, GoesOnPastAStrangeFolderAndAnOpenTableAndNamesThem) {
    const TwoYears install;
    install.at("01-EMPRE/2016/IMPORTAR").make().write("DEPENDIE.TXT", "");
    const Table open(install.at("01-EMPRE/2017"), "PL_EMPLE");

    EXPECT_THAT(deleteFirst(install.open()).value(),
                ElementsAre(HasSubstr("2016: la carpeta no está vacía"),
                            HasSubstr("PL_EMPLE.DBF está en uso"),
                            HasSubstr("01-EMPRE: la carpeta no está vacía")));
    EXPECT_THAT(filesUnder(install.at("01-EMPRE")),
                ElementsAre(Key("2016/IMPORTAR/DEPENDIE.TXT"), Key("2017/PL_EMPLE.CDX"),
                            Key("2017/PL_EMPLE.DBF")));
}

TEST(DeleteCompany, ErasesNothingThatWasWrittenAfterItsCopy) {
    const TwoYears install;
    const Folder first = install.at("01-EMPRE/2016");
    std::optional<Table> second(std::in_place, install.at("01-EMPRE/2017"), "PL_EMPLE");
    auto lock = second->tryLock();

    const auto meanwhile = [&] {
        Table employees(first, "PL_EMPLE");
        writeLocked(employees, neverWaits, [&] { employees.append(employee(7)); });
        first.write("LATE.TXT", "");
        lock.reset();
        second.reset();
    };
    EXPECT_THAT(deleteFirst(install.open(), meanwhile).value(),
                Contains(HasSubstr("cambió después de la copia")));
    EXPECT_THAT(first.files(), ElementsAre("LATE.TXT", "PL_EMPLE.CDX", "PL_EMPLE.DBF"));
    EXPECT_EQ(Table(first, "PL_EMPLE").storedRowCount(), 1);
}

TEST(DeleteCompany, TakesNoPathForAFolderName) {
    for (const TextField& field : {DIR1, SDIR1, SDIR2}) {
        const TwoYears install;
        install.changeRegister({}, [&](Row& row) { row.set(field, ".."); });
        EXPECT_THAT([&] { deleteFirst(install.open()); }, failsWith(Error::Kind::invalid));
        EXPECT_EQ(install.flaggedRows(), 0);
    }
}

class FailedDeletion : public TestWithParam<Fault> {};

TEST_P(FailedDeletion, ErasesNothingBeforeAllIsCopiedAndCanBeMadeAgain) {
    std::optional<TwoYears> install;
    Remains remains;
    const auto check = [&](bool failed) {
        if (failed) {
            EXPECT_EQ(filesUnder(install->at("01-EMPRE")), install->records);
        } else {
            EXPECT_EQ(remains.empty(), !install->at("01-EMPRE").exists());
        }
        if (failed && install->flaggedRows() == 0) {
            EXPECT_THAT(deleteFirst(install->open()), Optional(IsEmpty()));
        }
        EXPECT_EQ(install->flaggedRows(), 3);
        EXPECT_EQ(filesUnder(install->at("Deled_01-EMPRE")), install->records);
    };
    EXPECT_GT(sweep(
                  GetParam(), [&] { install.emplace(); },
                  [&](FileSystem& system) { remains = deleteFirst(install->open(system)).value(); },
                  check),
              20);
}

INSTANTIATE_TEST_SUITE_P(, FailedDeletion, Values(Fault::once, Fault::diskFull, Fault::cutOff));

}  // namespace
}  // namespace xud
