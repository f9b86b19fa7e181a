#include "payroll/exchange/backup.h"

#include <gmock/gmock.h>

#include <thread>

#include "payroll/bonus/tables.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/import.h"
#include "payroll/exchange/tables.h"
#include "tests/support/company/test_company.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/outside_reader.h"
#include "tests/support/stand_in_archiver.h"

namespace xud {
namespace {

using namespace ::testing;

class BackingUp : public Test {
protected:
    BackingUp() { company.append(pl_emple::layout(), {employee(1), employee(2)}); }

    void run(const std::optional<Folder>& chosen = {}, const Waiting& waiting = neverWaits) const {
        backUp(folder, Archiver(), {"COPIA", chosen, waiting, std::this_thread::yield});
    }
    /// With an outside tool, which also checks every sum.
    void unpackInto(const Folder& to) const {
        outputOf({"unzip", "-q", toText(usual.pathOf("COPIA.ZIP")), "-d", toText(to.path())});
    }

    TestCompany company{2018, INDUSTRIAL};
    const Folder folder = company.folder();
    const Folder usual = defaultBackupFolder(folder);
    TempFolder unpacked;
};

TEST_F(BackingUp, TheNameTellsCompanyYearAndMomentAndIsNeverAPath) {
    const Moment moment{Date(2026, 12, 21), 14, 30, 9};
    EXPECT_EQ(archiveName(company.context(), moment), "PL_011804_211226_143009");

    company.update(empresas::recordLayout(), [](Row& row) { row.set(empresas::COD_EMP, "/"); });
    const Backup backup{archiveName(company.context(), moment), {}, neverWaits, neverWaits};
    usual.make().sub("PL_").make();
    EXPECT_THROW(backUp(folder, Archiver(), backup), Error);
    const StandInArchiver standIn({.makes = {".rar"}});
    EXPECT_THROW(backUp(folder, Archiver(), backup), Error);
    EXPECT_THAT(usual.sub("PL_").files(), IsEmpty());
}

TEST_F(BackingUp, TheArchiveHoldsWhatTheMasksTakeInAnyCaseAndNothingElse) {
    // Made anew, for under Wine a file renamed only in its letter case keeps its old name.
    const std::string employees = folder.read("PL_EMPLE.DBF");
    folder.erase("PL_EMPLE.DBF");
    folder.write("pl_emple.dbf", employees);
    folder.write("BACKUPX.ZIP", "old");
    folder.write("PL_NOTAS.FPT", "not taken");
    copyCompanyRecord(folder);
    run();
    unpackInto(unpacked);

    EXPECT_THAT(unpacked.files(),
                IsSupersetOf({"pl_emple.dbf", "PL_EMPLE.CDX", "CN_LOGO.FPT", "CN_TC.CDX"}));
    for (const std::string& name : folder.files()) {
        const bool taken = name != "PL_NOTAS.FPT" && name[2] == '_';
        ASSERT_EQ(unpacked.hasFile(name), taken) << name;
        EXPECT_TRUE(!taken || unpacked.read(name) == folder.read(name)) << name;
    }
    EXPECT_EQ(Table(unpacked, "CN_EMPRESAS").rows(), company.rows(empresas::recordLayout()));
    EXPECT_EQ(Table(unpacked, cn_codig::layout()).first().value()[cn_codig::EMPRESA],
              "TEXTILES ILLIMANI S.R.L.");
    EXPECT_FALSE(folder.hasFile("BACKUPX.ZIP"));
}

TEST_F(BackingUp, EveryRowComesBackAfterTheDataIsSpoilt) {
    company.addDivision(1, "FÁBRICA", 1);
    company.openMonth(4);
    company.append(pl_emplm::layout(), {employee(1, {{record::LIQUIDO, 4364.51_dec}})});
    company.append(pl_planag::layout(), {employee(2)});
    company.update(cn_logo::layout(), [](Row& row) { row.set(cn_logo::LOGOX, "a picture"); });
    const auto everyRow = [&] {
        std::vector<Rows> tables;
        for (const Row& listed : company.rows(pl_dbfs::layout())) {
            tables.push_back(Table(folder, listed[pl_dbfs::campo]).rows());
        }
        return tables;
    };
    const std::vector<Rows> before = everyRow();
    run();

    for (const Row& listed : company.rows(pl_dbfs::layout())) {
        Table table(folder, listed[pl_dbfs::campo]);
        writeLocked(table, neverWaits, [&] {
            table.markDeleted({});
            table.append(table.blankRow());
        });
    }
    folder.write("PL_EMPLE.CDX", "garbage");
    unpackInto(unpacked);
    importTables(folder, unpacked);

    EXPECT_TRUE(everyRow() == before);
    EXPECT_EQ(Table(folder, pl_emple::layout()).seek(firstTag, 2), employee(2));
}

TEST_F(BackingUp, ItWaitsForAWriterAndRefusesATableInExclusiveUse) {
    {
        const Table alone(folder, pl_emple::layout(), Access::exclusive);
        EXPECT_THAT([&] { run(); }, ThrowsMessage<Error>(HasSubstr("PL_EMPLE.DBF está en uso")));
        EXPECT_THAT(usual.files(), IsEmpty());
    }
    Table elsewhere(folder, pl_emple::layout());
    auto lock = elsewhere.tryLock();
    elsewhere.append(employee(3));
    run({}, [&] {
        lock->commit();
        lock.reset();
    });
    unpackInto(unpacked);
    EXPECT_EQ(Table(unpacked, pl_emple::layout()).rows().size(), 3);
}

TEST_F(BackingUp, ATableLeftMidWriteIsArchivedWhole) {
    const auto setPay = [](const Folder& in, int pay) {
        Table table(in, pl_emple::layout());
        writeLocked(table, neverWaits,
                    [&] { table.updateAll([&](Row& row) { row.set(record::BASICO, pay); }); });
    };
    sweep(
        Fault::cutOff, [&] { setPay(folder, 1111); },
        [&](FileSystem& system) { setPay(Folder(folder.path(), system), 2222); },
        [&](bool) {
            run();
            const TempFolder fresh;
            unpackInto(fresh);
            EXPECT_EQ(Table(fresh, pl_emple::layout()).rows(), company.rows(pl_emple::layout()));
        });
}

TEST_F(BackingUp, AFailureAnywhereLeavesTheDataAndAWholeArchiveOrNone) {
    const Rows employees = company.rows(pl_emple::layout());
    for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
        const auto prepare = [&] {
            std::filesystem::remove_all(usual.path());
            company.update(cn_codig::layout(), [](Row& row) { row.clear({cn_codig::EMPRESA}); });
        };
        const auto attempt = [&](FileSystem& system) {
            const Folder faulty(folder.path(), system);
            copyCompanyRecord(faulty);
            backUp(faulty, Archiver(), {"COPIA", {}, neverWaits, neverWaits});
        };
        EXPECT_GT(sweep(fault, prepare, attempt,
                        [&](bool failed) {
                            EXPECT_EQ(company.rows(pl_emple::layout()), employees);
                            if (failed && !usual.hasFile("COPIA.ZIP")) return;
                            const TempFolder fresh;
                            unpackInto(fresh);
                            EXPECT_EQ(Table(fresh, pl_emple::layout()).rows(), employees);
                        }),
                  5);
    }
}

TEST_F(BackingUp, TheOutsideArchiverGetsItsArgumentsThroughNoShell) {
    const StandInArchiver standIn({.makes = {".rar"}});
    EXPECT_EQ(Archiver().extension(), ".RAR");
    const std::string here = toText(canonical(folder.path()));

    run();
    EXPECT_THAT(standIn.call(), ElementsAre(here, "A", usual.toString() + "COPIA", "CN_*.DBF",
                                            "CN_*.CDX", "CN_*.FPT", "PL_*.DBF", "PL_*.CDX"));
    const Folder chosen = unpacked.sub("mis copias; $(exit) 'ñ'").make();
    run(chosen);
    EXPECT_THAT(standIn.call(),
                ElementsAre(here, "A", "-V", chosen.toString() + "COPIA", "CN_*.DBF", "CN_*.CDX",
                            "CN_*.FPT", "PL_*.DBF", "PL_*.CDX"));
    EXPECT_THAT(chosen.files(), ElementsAre("COPIA.rar"));
}

TEST_F(BackingUp, AFailureOfTheOutsideArchiverIsReportedAndItsPartsAreErased) {
    usual.make().write("COPIA.ZIP", "an earlier one");
    const std::pair<const char*, ArchiverActs> failures[] = {
        {"two volumes and status 5", {.makes = {".part1.rar", ".part2.rar"}, .status = 5}},
        {"status 1", {.makes = {".rar"}, .status = 1}},
        {"killed", {.makes = {".rar"}, .killed = true}},
        {"no archive", {}},
    };
    for (const auto& [failure, acts] : failures) {
        SCOPED_TRACE(failure);
        const StandInArchiver standIn(acts);
        EXPECT_THAT([&] { run(); }, ThrowsMessage<Error>(HasSubstr("sin completarlo")));
        EXPECT_THAT(usual.files(), ElementsAre("COPIA.ZIP"));
    }
}

}  // namespace
}  // namespace xud
