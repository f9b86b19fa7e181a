/*
 * Tests that an installation tree can be made, run over again and finished after a failure, on
 * real temporary folders. They call completeTree, which sets up the tree and takes passwords from
 * a callback, and then refreshPrograms, which brings in the programs from a folder of built ones.
 * Results are judged by snapshots: contentsOf maps each path to its bytes, and filesUnder keeps
 * the paths alone. Failures come from a FaultyFileSystem put under the tree, while the real file
 * system serves for repair and checking.
 */
#include "installer/installation.h"

#include <gmock/gmock.h>

#include <map>

#include "common/company_record.h"
#include "common/passwords.h"
#include "common/remedies.h"
#include "payroll/core/tables.h"
#include "payroll/exchange/tables.h"
#include "platform/system/process.h"
#include "tests/support/company/test_company.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/stand_in_program.h"

namespace xud {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto payroll = InstallTree::payrollProgram;

// The enumerator's number goes into the text, so each account has its own password and a test can
// work it out again when it checks what was stored.
std::string passwordOf(Account account) {
    return "clave " + std::to_string(static_cast<int>(account));
}

// Takes the path from the drive but the file system from the caller, so that one folder can be
// written through a faulty system and then read through the real one.
InstallTree treeIn(const Folder& drive, FileSystem& system = realFileSystem()) {
    return InstallTree(Folder(drive.path(), system).sub(InstallTree::rootName));
}

/// Every file under the folder, by its path from there.
std::map<Path, std::string> contentsOf(const Folder& folder) {
    std::map<Path, std::string> contents;
    for (const std::string& name : folder.files()) contents[name] = folder.read(name);
    for (const Folder& sub : folder.folders()) {
        // The inner call gives paths from the subfolder, so its name goes in front: a file x in
        // a/b comes back first as x, then as b/x, and is stored as a/b/x. A folder without files
        // leaves no entry.
        for (const auto& [path, content] : contentsOf(sub)) contents[sub.name() / path] = content;
    }
    return contents;
}

std::vector<Path> filesUnder(const Folder& folder) {
    std::vector<Path> paths;
    for (const auto& [path, content] : contentsOf(folder)) paths.push_back(path);
    return paths;
}

// Given to runs that must get by without a password. It throws instead of returning a text that
// might be stored unnoticed.
std::string noPassword(Account /*account*/) {
    throw std::logic_error("a password was asked for");
}

TEST(Installation, ANewTreeHasAnEmptyRegisterAndThePasswordsGivenButNoneInTheClear) {
    const TempFolder drive;
    const InstallTree install = treeIn(drive);
    completeTree(install, passwordOf);

    EXPECT_TRUE(install.xls().exists());
    EXPECT_EQ(Table(install.root(), "EMPRESAS").tags().size(), 2);
    const Rows users = Table(install.templateFolder(), usuarios::layout()).rows();
    // An ASSERT, because the next two checks index rows 0 and 1 and must not run on a shorter
    // table.
    ASSERT_EQ(users.size(), 2);
    EXPECT_TRUE(passwordMatches(passwordOf(Account::admin), users[0][usuarios::clave]));
    EXPECT_TRUE(passwordMatches(passwordOf(Account::operador), users[1][usuarios::clave]));
    EXPECT_TRUE(isSupervisorPassword(install, passwordOf(Account::supervisor)));
    // Reads the whole drive, not just the tables that hold passwords. Decoding and upper-casing
    // come first, since the text looked for is in capitals.
    for (const auto& [path, content] : contentsOf(drive)) {
        EXPECT_THAT(upper(fromCodePage(content)), testing::Not(testing::HasSubstr("CLAVE 0")))
            << path;
    }
}

TEST(Installation, TheTemplateListsForTheImportTablesThatItHolds) {
    const TempFolder drive;
    const InstallTree install = treeIn(drive);
    completeTree(install, passwordOf);
    std::vector<std::string> listed;
    for (const Row& row : Table(install.templateFolder(), pl_dbfs::layout()).rows()) {
        listed.push_back(trimmed(row[pl_dbfs::campo]));
        EXPECT_TRUE(Table::exists(install.templateFolder(), listed.back())) << listed.back();
    }
    // Compares the order and the number of rows too, so a table listed twice or left out fails.
    EXPECT_THAT(listed, testing::ElementsAreArray(importedTables()));
}

TEST(Installation, ARefusedPasswordLeavesNothingBehind) {
    const TempFolder drive;
    // Refuses the supervisor's password alone. Whatever was handed over before it must not have
    // led to a write that stays.
    const auto refusingTheLast = [](Account account) {
        if (account == Account::supervisor) throw Error(Error::Kind::invalid, "vacía");
        return passwordOf(account);
    };
    EXPECT_THROW(completeTree(treeIn(drive), refusingTheLast), Error);
    EXPECT_TRUE(drive.folders().empty());
}

TEST(Installation, ASecondRunChangesTheProgramsAloneEvenWhileOneRuns) {
    const TestCompany company;
    company.addYear(2025);
    const InstallTree& install = company.install();
    completeTree(install, passwordOf);
    Table::create(install.root(), empresas::registerLayout(),
                  company.rows(empresas::recordLayout()));

    const TempFolder built;
    // A real executable that sleeps is copied in under the payroll name. The first refresh spreads
    // it over the tree, so that the company's copy can be started and kept busy.
    const Path sleeping = sleeper();
    Folder(sleeping.parent_path()).copyAs(toText(sleeping.filename()), built, payroll);
    built.write("launcher", "first");
    refreshPrograms(install, ProgramFiles::builtIn(built));
    Process running({company.folder().pathOf(payroll), {"60"}});

    // Taken after the first refresh, then altered to what the second one should change: the
    // launcher and three copies of the payroll program. Everything else must stay the same to the
    // byte.
    auto expected = contentsOf(install.root());
    const Path runningFile = company.folder().path().lexically_relative(install.root().path()) /
                             (std::string(payroll) + ".OLD");
    // Read before the loop below puts the new content in this entry, because a program moved aside
    // must still hold its old bytes.
    const std::string runningProgram = expected.at(runningFile.parent_path() / payroll);
    expected["launcher"] = "second launcher";
    for (const Path folder : {"FILES", "01-EMPRE/2024", "01-EMPRE/2025"}) {
        expected[folder / payroll] = "second";
    }
    built.write(payroll, "second");
    built.write("launcher", "second launcher");
    completeTree(install, noPassword);
    refreshPrograms(install, ProgramFiles::builtIn(built));

    // Windows lets a running program be renamed but not replaced, so it stands aside while it runs,
    // and the next run clears it away.
    auto contents = contentsOf(install.root());
    // Taking the entry out of the map lets one comparison serve both cases, with a file set aside
    // and without.
    if (const auto aside = contents.extract(runningFile)) {
        EXPECT_EQ(aside.mapped(), runningProgram);
    }
    EXPECT_TRUE(contents == expected);
    EXPECT_EQ(running.status(), std::nullopt);
    // The program has to be gone before the last refresh, so that its old copy can be removed.
    // Killing alone does not wait for that.
    running.kill();
    running.wait();
    refreshPrograms(install, ProgramFiles::builtIn(built));
    EXPECT_TRUE(contentsOf(install.root()) == expected);
}

TEST(Installation, OneThatWasCutOffIsFinishedByTheNextRun) {
    const TempFolder built;
    built.write(payroll, "payroll");
    built.write("launcher", "launcher");
    const auto run = [&](const InstallTree& install) {
        completeTree(install, passwordOf);
        refreshPrograms(install, ProgramFiles::builtIn(built));
    };
    const TempFolder model;
    run(treeIn(model));
    const Folder whole = treeIn(model).templateFolder();

    // Hashing is slow on purpose, so not every call is struck.
    for (int call = 1;; call += call < 16 ? 3 : 23) {
        SCOPED_TRACE(call);
        const TempFolder drive;
        FaultyFileSystem system;
        system.arm(Fault::cutOff, call);
        try {
            run(treeIn(drive, system));
            break;
        } catch (const Error&) {
            run(treeIn(drive));
        }
        const InstallTree install = treeIn(drive);
        EXPECT_TRUE(Table(install.root(), empresas::registerLayout()).rows().empty());
        EXPECT_EQ(install.templateFolder().files(), whole.files());
        EXPECT_EQ(Table(install.templateFolder(), usuarios::layout()).rows().size(), 2);
        EXPECT_TRUE(hasSupervisorPassword(install));
        EXPECT_EQ(filesUnder(install.root()), filesUnder(treeIn(model).root()));
    }
}

TEST(Installation, WhatARunThatWasCutOffLeftIsClearedAwayByTheNextButNothingElse) {
    const TestCompany company;
    const InstallTree& install = company.install();
    completeTree(install, passwordOf);
    const TempFolder built;
    const auto rebuild = [&] {
        // A unique text on each rebuild makes the programs differ from those installed, so every
        // refresh has something to replace.
        built.write(payroll, uniqueName());
        built.write("launcher", uniqueName());
    };
    const auto refresh = [&](const InstallTree& tree) {
        completeTree(tree, noPassword);
        refreshPrograms(tree, ProgramFiles::builtIn(built));
    };
    rebuild();
    refresh(install);
    // The mark of a fiscal year that the launcher was making.
    company.folder().write("_NUEVA.TMP", "");
    // This list includes _NUEVA.TMP, so a clean-up that took the mark for a leftover would fail
    // the comparison.
    const std::vector<Path> whole = filesUnder(install.root());

    for (const Fault fault : {Fault::cutOff, Fault::once}) {
        sweep(
            fault, rebuild,
            [&](FileSystem& system) {
                // The same folder as install, reached again from its parent through the faulty
                // system.
                const InstallTree tree = treeIn(install.root().parent(), system);
                refresh(tree);
                // Hashing is slow on purpose: a cut-off, which ends the run where it strikes,
                // reaches it only a few times.
                if (fault == Fault::cutOff) renewSupervisorPassword(tree, passwordOf);
            },
            [&](bool) {
                refresh(install);
                EXPECT_EQ(filesUnder(install.root()), whole);
            });
    }
}

TEST(Installation, AsksForNoPasswordWhereTheTreeCannotBeWritten) {
    const TempFolder drive;
    drive.sub("XUD-VOQV").make();
    drive.sub("FOLDER").make().write("XUD-VOQV", "");
    drive.write("FILE", "");
    FaultyFileSystem full;
    full.arm(Fault::diskFull, 1);
    // Four obstacles: no folder above the tree, a file in its place, a file where the tree itself
    // belongs, and a disk that is full at the first call. All must be found before noPassword is
    // called.
    const std::pair<InstallTree, std::string> places[] = {
        {treeIn(drive.sub("NONE")), "No existe " + toText(drive.pathOf("NONE"))},
        {treeIn(drive.sub("FILE")), "FILE no es una carpeta"},
        {treeIn(drive.sub("FOLDER")), "XUD-VOQV no es una carpeta"},
        {treeIn(drive, full),
         "No se puede escribir en la carpeta " + toText(drive.pathOf("XUD-VOQV"))},
    };
    const auto before = contentsOf(drive);
    for (const auto& [install, message] : places) {
        // The init capture gives the structured binding a name of its own, which also works where
        // a compiler cannot capture a binding directly.
        EXPECT_THAT([&tree = install] { completeTree(tree, noPassword); },
                    ThrowsMessage<Error>(HasSubstr(message)));
    }
    EXPECT_THAT([&] { renewSupervisorPassword(treeIn(drive.sub("FOLDER")), noPassword); },
                ThrowsMessage<Error>(HasSubstr("no es una carpeta")));
    EXPECT_THAT([&] { renewSupervisorPassword(treeIn(drive.sub("NONE")), noPassword); },
                ThrowsMessage<Error>(HasSubstr("No existe")));
    EXPECT_TRUE(contentsOf(drive) == before);
}

}  // namespace
}  // namespace xud
