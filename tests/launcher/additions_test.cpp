/*
 * Tests how a company or a fiscal year is added to the register. An addition writes register rows
 * and makes a year folder from a model: the template for a new company, a neighbouring year for a
 * further one. Small helpers call addCompany and addFiscalYear with fixed data, and the new folder
 * is then compared with its model by file digests. The later tests have another launcher hold the
 * register, put folders in the way, and make the file system fail at one call after another.
 */
#include "launcher/additions.h"

#include "common/held_tables.h"
#include "common/remedies.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/monthly/payroll_opening.h"
#include "tests/support/company/test_company.h"
#include "tests/support/company/test_installation.h"
#include "tests/support/error_matchers.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

using namespace empresas;
using namespace ::testing;

const RegisterData illimani{"Illimani", "La Paz", "Av. Montes 768", 2281234, 1020304025, "01-231"};
// Tables that a new year gets without rows. EMPRESAS is not among them, because it is written anew
// with the year's own row.
const std::vector<std::string> emptied = {"PL_EMPLM",    "PL_PLANAG", "PL_GEN_PXLS",
                                          "PL_PLANPRIM", "CN_TC",     "CN_UFV"};

// Gives back nothing when the company was added, and the refusal when it was not. Trouble with
// files or folders comes as a thrown Error instead.
Refusal addIllimani(CompanyRegister companies, int startYear = 2024) {
    return addCompany(companies, illimani, FiscalYear::of(startYear, MINERA), neverWaits);
}

// The code is fixed at 01, the one that the first company of a new installation gets.
Refusal addYear(CompanyRegister companies, int startYear) {
    return addFiscalYear(companies, "01", illimani, FiscalYear::of(startYear, MINERA), neverWaits);
}

void append(const Folder& folder, const std::string& name, const Row& row) {
    Table table(folder, name);
    writeLocked(table, neverWaits, [&] { table.append(row); });
}

/// The files that a new year takes over unchanged.
auto carriedFiles(const Folder& year) {
    auto files = filesUnder(year);
    std::erase_if(files, [](const auto& file) {
        // Cuts the name at its first dot, so PL_EMPLM.DBF counts as PL_EMPLM and any file that
        // goes by the same name is left out with it.
        const std::string name = file.first.substr(0, file.first.find('.'));
        return name == "EMPRESAS" || name == "_NUEVA" || std::ranges::count(emptied, name) != 0;
    });
    return files;
}

void expectWholeYear(const TestInstallation& install, const Row& row, const Folder& model) {
    // The row itself says where its folder lies: 01-EMPRE and 2025 give 01-EMPRE/2025. A row that
    // points to the wrong place therefore fails here.
    const Folder year = install.at(row[SDIR1] + '/' + row[SDIR2]);
    EXPECT_EQ(carriedFiles(year), carriedFiles(model));
    // The year's own table must hold exactly one row, equal to the one in the register.
    EXPECT_EQ(Table(year, recordLayout()).rows(), Rows{row});
    for (const std::string& name : emptied) {
        EXPECT_EQ(Table(year, name).storedRowCount(), 0) << name;
    }
}

TEST(AddCompany, WritesBothRowsAndMakesTheFirstYearFromTheTemplate) {
    const TestInstallation install;
    // A subfolder in the template, which must not reach the new year. The check further down that
    // the year has no folders depends on it.
    install.at("FILES/SUB").make().write("X", "");
    EXPECT_EQ(addIllimani(install.open(), 2014), std::nullopt);

    // The fiscal year is MINERA's, which runs from October to September. Begun in 2014, it goes
    // from month 10 to month 9 and ends on 30 September 2015.
    const Row year = rowOf(recordLayout(), {{DIR1, "XUD-VOQV"},
                                            {SDIR1, "01-EMPRE"},
                                            {SDIR2, "2014"},
                                            {GESTION, "2014"},
                                            {COD_EMP, "01"},
                                            {DIR_FILES, "FILES"},
                                            {EMPRESA, "Illimani"},
                                            {RAZON_S, "Illimani"},
                                            {CIUDAD, "La Paz"},
                                            {PAIS, "Bolivia"},
                                            {DIRECCION, "Av. Montes 768"},
                                            {DIR, "Av. Montes 768"},
                                            {NO_TELF, 2281234},
                                            {NO_RUC, 1020304025},
                                            {PTRONAL, "01-231"},
                                            {NO_CNS, "01-231"},
                                            {INICIO, 10},
                                            {FINAL, 9},
                                            {FECHA_INI, Date(2014, 10, 1)},
                                            {FECHA_FIN, Date(2015, 9, 30)},
                                            {MM_VIGENTE, 10},
                                            {EMP_DELE, false}});
    const Rows rows = install.registerRows();
    ASSERT_THAT(rows, ElementsAre(_, year));
    // The first row is the company's title. It shares the end date with the year, but its
    // MM_VIGENTE is 0 where the year has 10.
    EXPECT_EQ(rows[0][TIT], "T");
    EXPECT_EQ(rows[0][MM_VIGENTE], 0);
    EXPECT_EQ(rows[0][FECHA_FIN], Date(2015, 9, 30));

    EXPECT_EQ(readCompanyRecord(install.at("01-EMPRE/2014")), year);
    EXPECT_THAT(install.at("01-EMPRE").files(), IsEmpty());
    EXPECT_THAT(install.at("01-EMPRE/2014").folders(), IsEmpty());
    EXPECT_EQ(install.at("01-EMPRE/2014").files(), install.templateFolder().files());
}

TEST(AddCompany, NeverGivesACodeTwiceAndStopsAtTheHundredth) {
    const TestInstallation install;
    install.addCompany("Borrada");
    // With no filter the change reaches every row, so the one company becomes number 98 and is
    // marked deleted. Its code still counts as given, so the next is 99 and not 01.
    install.changeRegister({}, [](Row& row) {
        row.set(COD_EMP, "98");
        row.set(SDIR1, "98-EMPRE");
        row.set(EMP_DELE, true);
    });
    EXPECT_EQ(addIllimani(install.open()), std::nullopt);
    EXPECT_EQ(install.registerRows().back()[SDIR1], "99-EMPRE");

    // Code 99 is now taken and a further one would need three digits. The refusal has to come
    // before any file changes.
    const auto before = filesUnder(install.root());
    EXPECT_THAT(addIllimani(install.open()).value().text, HasSubstr("99 códigos"));
    EXPECT_EQ(filesUnder(install.root()), before);
}

TEST(AddCompany, BeginsIn2015OrWithTheMiningYearThatEndsInIt) {
    EXPECT_TRUE(mayBeFirstYear(2015, COMERCIAL));
    // Begun in October 2014, this year ends in September 2015. One begun in 2013 would end in
    // 2014, which is too early.
    EXPECT_TRUE(mayBeFirstYear(2014, MINERA));
    EXPECT_FALSE(mayBeFirstYear(2014, AGROPECUARIA));
    EXPECT_FALSE(mayBeFirstYear(2013, MINERA));
}

TEST(AddFiscalYear, CopiesTheNeighbourButForItsResultsSubfoldersAndLeftovers) {
    const TestInstallation install;
    install.addCompany("Illimani", {2016, 2017}, 0, MINERA);
    // Goes both ways from the years 2016 and 2017: 2018 is copied from 2017, the year before it,
    // and 2015 from 2016, the year after it.
    for (const auto& [neighbour, startYear] : {std::pair{2017, 2018}, {2016, 2015}}) {
        const Folder model = install.at("01-EMPRE/" + std::to_string(neighbour));
        append(model, "PL_EMPLE", employee(neighbour));
        // Gives each of these tables a row in the model. That they are empty in the new year is
        // then the work of the addition, not of a model that was empty anyway.
        for (const std::string& name : emptied) append(model, name, Table(model, name).blankRow());
        // Gives the model an EMPRESAS row unlike the register's, so that a plain copy of the table
        // would fail in expectWholeYear.
        Table::create(model, recordLayout(), {rowOf(recordLayout(), {{NOM_RESP, "ANA"}})});
        model.sub("BACKUP").make();
        model.write("_1234567.TMP", "half");
        model.write("GONE.JNL", "");

        EXPECT_EQ(addYear(install.open(), startYear), std::nullopt);

        // Erased after the addition and before the comparison. If either leftover had been copied,
        // the new year would now have a file that the model lacks.
        model.erase("_1234567.TMP");
        model.erase("GONE.JNL");
        const Folder year = install.at("01-EMPRE/" + std::to_string(startYear));
        // The new row stands last in the register in both rounds, even for 2015, which comes
        // before the years already there.
        expectWholeYear(install, install.registerRows().back(), model);
        EXPECT_EQ(year.files(), model.files());
        EXPECT_THAT(year.folders(), IsEmpty());
        // An emptied table must still have its full set of tags, not just its fields.
        EXPECT_EQ(Table(year, "PL_EMPLM").tags().size(), pl_emplm::layout().tags().size());
        // The model's own row is still there, so the emptying was done on the copy.
        EXPECT_EQ(Table(model, "PL_EMPLM").storedRowCount(), 1);
    }
}

TEST(AddFiscalYear, MakesAYearThatOpensWithTheBalancesOfTheOneBefore) {
    const TestInstallation install;
    install.addCompany("Illimani", {2024}, 0, MINERA);
    const Folder first = install.at("01-EMPRE/2024");
    append(first, "PL_EMPLE", employee(1));
    // The year begun in October 2024 ends in September 2025, so this is its last month. The 321
    // carried out of it should open month 10 of the next year as SALDO_ANT.
    append(first, "PL_EMPLM",
           employee(1, {{record::NO_MES, 9},
                        {record::ANIO, 2025},
                        {record::PROCESADO, "S"},
                        {record::SIGUIENTE, 321}}));

    addYear(install.open(), 2025);
    const Folder second = install.at("01-EMPRE/2025");
    EXPECT_EQ(PayrollOpening(second).openFromPreviousYear(10), std::nullopt);
    EXPECT_EQ(Table(second, "PL_EMPLE").first().value()[record::SALDO_ANT], 321);
}

TEST(AddFiscalYear, TakesWholeATableThatAKilledProgramWasWriting) {
    // In an optional, so that each round of the sweep can replace the tree with a fresh one.
    std::optional<TestInstallation> install;
    sweep(
        Fault::cutOff, [&] { install.emplace().addCompany("Illimani"); },
        [&](FileSystem& system) {
            // Opens the table through the faulty system, so the cut-off strikes this write alone.
            // The addition that follows works on the real one.
            Table table(Folder(install->at("01-EMPRE/2024").path(), system), pl_emple::layout());
            writeLocked(table, neverWaits, [&] { table.append({employee(1), employee(2)}); });
        },
        [&](bool) {
            addYear(install->open(), 2025);
            EXPECT_THAT(leftoversIn(install->at("01-EMPRE/2025")), IsEmpty());
            // The cut-off may fall before or after the rows are in, so no fixed rows are expected,
            // just the same ones in both years. Reading the copy by its first tag tests its index
            // as well.
            EXPECT_EQ(Table(install->at("01-EMPRE/2025"), "PL_EMPLE").rowsBy(firstTag),
                      Table(install->at("01-EMPRE/2024"), "PL_EMPLE").rows());
        });
}

TEST(AddFiscalYear, LooksAgainOnceItHasTheRegister) {
    const TestInstallation install;
    install.addCompany("Illimani");
    CompanyRegister mine = install.open();
    CompanyRegister theirs = install.open();
    // Their lock is held when the addition starts, so it has to wait. The waiting callback then
    // plays the other launcher, which lets go and adds the same year first.
    auto lock = theirs.table().tryLock();
    const auto theyAddIt = [&] {
        // Released before the call below, which needs the register for itself.
        lock.reset();
        addYear(install.open(), 2025);
    };
    // The register was opened before 2025 existed. The refusal is right only if the rows are read
    // again once the lock is held.
    EXPECT_EQ(addFiscalYear(mine, "01", illimani, FiscalYear::of(2025, MINERA), theyAddIt),
              yearAlreadyThere("2025"));

    install.changeRegister({}, [](Row& row) { row.set(EMP_DELE, true); });
    EXPECT_EQ(addYear(install.open(), 2026), noYearToAddTo());
    // The title, 2024 and the 2025 added by the other launcher: neither refused call left a row.
    EXPECT_EQ(install.registerRows().size(), 3);
}

TEST(Additions, ChangeNothingWhenAFolderIsInTheWayOrTheirModelIsAmiss) {
    const TestInstallation install;
    install.addCompany("Illimani");
    // 02-EMPRE is the folder that the next company would get, and the next line does the same for
    // the year 2025. The records in them must not be overwritten.
    install.at("02-EMPRE").make().sub("2019").make().write("PL_EMPLE.DBF", "a firm's records");
    install.at("01-EMPRE/2025").make().write("PL_EMPLE.DBF", "a firm's records");
    install.at("01-EMPRE/2024").erase("CN_UFV.DBF");
    const auto before = filesUnder(install.root());

    EXPECT_THAT([&] { addIllimani(install.open()); }, failsWith(Error::Kind::invalid, "02-EMPRE"));
    EXPECT_THAT([&] { addYear(install.open(), 2025); }, failsWith(Error::Kind::invalid, "2025"));
    EXPECT_THAT([&] { addYear(install.open(), 2023); }, failsWith(Error::Kind::missing, "CN_UFV"));
    {
        // CN_UFV is still missing, yet the failure expected is inUse, so the table held open has
        // to be met first. The scope lets go of it before the files are compared.
        const Table inUse(install.at("01-EMPRE/2024"), "PL_PLANAG", Access::exclusive);
        EXPECT_THAT([&] { addYear(install.open(), 2023); }, failsWith(Error::Kind::inUse));
    }
    EXPECT_EQ(filesUnder(install.root()), before);
}

class FailedAddition : public TestWithParam<Fault> {
protected:
    /// Strikes every file call of `add`. `companyAlready` tells which of the two additions it is.
    static void sweepAddition(bool companyAlready,
                              const std::function<void(CompanyRegister)>& add) {
        std::optional<TestInstallation> install;
        const std::string model = companyAlready ? "01-EMPRE/2024" : "FILES";
        // A first company leaves its title and one year, which makes 2. A further year joins the
        // two rows already there, which makes 3.
        const std::size_t rowsAfter = companyAlready ? 3 : 2;
        std::map<std::string, std::size_t> before;
        const auto prepare = [&] {
            const Folder blank = install.emplace().templateFolder();
            // One table that is only copied is as good as ten.
            for (const std::string& table : tablesIn(blank)) {
                const bool named = std::ranges::count(emptied, table) != 0 || table == "PL_EMPLE";
                if (!named && table != "EMPRESAS") Table::erase(blank, table);
            }
            if (companyAlready) {
                install->addCompany("Illimani");
                // A row that the model must keep and the new year must not have.
                append(install->at(model), "PL_EMPLM", employee(1));
            }
            before = filesUnder(install->root());
        };
        const auto check = [&](bool failed) {
            // After a failure that the program outlives, it must have put everything back itself.
            // A cut-off run had no chance to, so its remains are left for the next addition.
            if (failed && GetParam() != Fault::cutOff) {
                // But for the copy that the register keeps of itself before a change.
                const auto withoutCopy = [](std::map<std::string, std::size_t> files) {
                    std::erase_if(files, [](const auto& file) {
                        return file.first.starts_with(formerRegisterFolder);
                    });
                    return files;
                };
                EXPECT_EQ(withoutCopy(filesUnder(install->root())), withoutCopy(before));
            }
            // A struck addition is made again only if its row is missing. Where the row got in,
            // the folder must be whole without a second try, and the checks below show that.
            if (failed && install->registerRows().size() != rowsAfter) add(install->open());
            const Rows rows = install->registerRows();
            ASSERT_EQ(rows.size(), rowsAfter);
            expectWholeYear(*install, rows.back(), install->at(model));
            for (const auto& [file, digest] : filesUnder(install->at(model))) {
                // The model is read, not changed. A file that was not in it before gets 0 from the
                // map, so an addition to the model fails too.
                EXPECT_EQ(digest, before[model + '/' + file]) << file;
            }
        };
        // The count given back must be above 20, so that a sweep that hardly reached the addition
        // does not pass for a good one.
        EXPECT_GT(sweep(
                      GetParam(), prepare, [&](FileSystem& system) { add(install->open(system)); },
                      check),
                  20);
    }
};

TEST_P(FailedAddition, OfACompanyLeavesNoRowWithoutItsFolderAndCanBeMadeAgain) {
    sweepAddition(false, [](CompanyRegister companies) { addIllimani(std::move(companies)); });
}

TEST_P(FailedAddition, OfAYearLeavesNoRowWithoutItsFolderAndCanBeMadeAgain) {
    sweepAddition(true, [](CompanyRegister companies) { addYear(std::move(companies), 2025); });
}

INSTANTIATE_TEST_SUITE_P(, FailedAddition, Values(Fault::once, Fault::diskFull, Fault::cutOff));

}  // namespace
}  // namespace xud
