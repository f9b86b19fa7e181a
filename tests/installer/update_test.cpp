/*
 * Tests the update of an installed tree from an unpacked newer one, both filled by the fixture.
 * updateTree copies from the one to the other and tells a callback which files were replaced and
 * which were already current. The expected state is computed: the constructor keeps digests of the
 * installed files, and updated() lays the new programs and pictures over them. On Windows the real
 * installer is also run as a process, and its status, its output and the tree are checked.
 */
#include <gmock/gmock.h>

#include "installer/installation.h"
#include "tests/support/company/test_installation.h"
#include "tests/support/error_matchers.h"

#ifdef _WIN32
#include <windows.h>

#include "tests/support/wine.h"
#endif

namespace xud {
namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

constexpr auto payroll = InstallTree::payrollProgram;

/// A firm's tree of two companies and three years each, and the tree of the Windows programs as it
/// is unpacked from a newer archive, with its empty register and its template.
class Update : public ::testing::Test {
protected:
    Update() {
        for (const char* company : {"Illimani", "Sajama"}) {
            install.addCompany(company, {2023, 2024, 2025});
        }
        // A file of the firm's own inside a year folder, which must come through the update with
        // the same digest.
        install.at("01-EMPRE/2024").sub("BACKUP").make().write("PL_2024.ZIP", "a backup");
        install.root().write("launcher.exe", "old launcher");
        install.root().write("QIZVOQ.ICO", "old icon");
        install.bmp().make().write("voq_sii.bmp", "old picture");
        // Has the same text in both trees, so it is the one file that the first update should
        // report as current.
        install.bmp().write("voq_noo.bmp", "same picture");

        unpacked.templateFolder().write(payroll, "new payroll");
        unpacked.root().write("launcher.exe", "new launcher");
        unpacked.root().write("installer.exe", "new installer");
        unpacked.root().write("QIZVOQ.ICO", "new icon");
        unpacked.bmp().make().write("voq_sii.bmp", "new picture");
        unpacked.bmp().write("voq_noo.bmp", "same picture");
        unpacked.bmp().write("voq_add.bmp", "added picture");
        // Taken last, so that it covers all the old files written above. Files added to install
        // after this would be missing from the expected state.
        before = filesUnder(install.root());
    }

    /// The tree as it is before, but for what the update replaces, with their new contents.
    std::map<std::string, std::size_t> updated() const {
        // Starting from the old digests means that a file the update has no business with stays
        // expected as it was, and one that it loses or alters shows up.
        std::map<std::string, std::size_t> expected = before;
        const auto set = [&](const std::string& file, const std::string& content) {
            expected[file] = std::hash<std::string>()(content);
        };
        // Two companies with three years each have six copies of the payroll program, and the one
        // in FILES makes seven.
        for (const char* company : {"01-EMPRE/", "02-EMPRE/"}) {
            for (const char* year : {"2023/", "2024/", "2025/"}) {
                set(std::string(company) + year + payroll, "new payroll");
            }
        }
        set(std::string("FILES/") + payroll, "new payroll");
        set("launcher.exe", "new launcher");
        set("installer.exe", unpacked.root().read("installer.exe"));
        set("QIZVOQ.ICO", "new icon");
        set("bmp/voq_sii.bmp", "new picture");
        set("bmp/voq_add.bmp", "added picture");
        return expected;
    }

    TestInstallation install;
    TestInstallation unpacked;
    // Digest of each installed file's content, keyed by its path from the root with forward
    // slashes.
    std::map<std::string, std::size_t> before;
};

TEST_F(Update, ReplacesEveryCopyOfTheProgramsAndTouchesNothingElse) {
    std::vector<std::string> replaced;
    std::vector<std::string> current;
    // Sorts the reports by their flag. Paths are cut down to start at the root, so that they can
    // be compared with the keys of the snapshot.
    const auto told = [&](const Path& file, bool isNew) {
        (isNew ? replaced : current)
            .push_back(toText(file.lexically_relative(install.root().path())));
    };
    updateTree(install, unpacked, told);
    EXPECT_TRUE(filesUnder(install.root()) == updated());
    std::vector<std::string> expected;
    for (const auto& [file, digest] : updated()) {
        // Leaves out what has the same digest before and after: the files that the update does not
        // own, and voq_noo.bmp, which it finds unchanged.
        if (before.contains(file) && before.at(file) == digest) continue;
        // Goes through Path and back to text, as the reported names do, so that both are spelled
        // alike.
        expected.push_back(toText(toPath(file)));
    }
    EXPECT_THAT(replaced, UnorderedElementsAreArray(expected));
    EXPECT_THAT(current, ElementsAreArray({toText(Path("bmp/voq_noo.bmp"))}));

    // Run again, it finds everything as new.
    replaced.clear();
    current.clear();
    updateTree(install, unpacked, told);
    EXPECT_THAT(replaced, testing::IsEmpty());
    // Everything replaced the first time is now current, and voq_noo.bmp, which was current
    // already, adds one.
    EXPECT_EQ(current.size(), expected.size() + 1);
    EXPECT_TRUE(filesUnder(install.root()) == updated());
}

TEST_F(Update, MakesNothingWhereNoTreeIsInstalledAndWritesNothingWithoutAllItsPrograms) {
    const Folder drive = install.root().parent();
    drive.sub("EMPTY").make();
    const auto everything = filesUnder(drive);
    // The folder above the tree, an empty folder and a missing one. A tree lying one level below
    // must not be taken for the place that was named.
    for (const Folder& place : {drive, drive.sub("EMPTY"), drive.sub("NONE")}) {
        EXPECT_THAT([&] { updateTree(InstallTree(place), unpacked, {}); },
                    failsWith(Error::Kind::missing, "no hay un sistema instalado"))
            << place.toString();
    }
    EXPECT_TRUE(filesUnder(drive) == everything);
    // Asked separately, because a comparison of files might not show an empty folder that was
    // made.
    EXPECT_FALSE(drive.sub("NONE").exists());

    // One missing program must stop the update before its first write, or the tree would be left
    // with old and new programs mixed.
    unpacked.root().erase("installer.exe");
    EXPECT_THAT([&] { updateTree(install, unpacked, {}); },
                failsWith(Error::Kind::missing, "installer.exe"));
    EXPECT_TRUE(filesUnder(drive) == everything);
}

#ifdef _WIN32

using ::testing::HasSubstr;

struct Outcome {
    DWORD status = 0;
    std::string output;
};

/// A path between quotes, as a prompt needs it where it has a blank.
std::wstring quoted(const Path& path) {
    // The path goes in as it is, with nothing escaped. After a final backslash the usual reading
    // of arguments takes the closing quote as part of the text, and a test below passes such a
    // path on purpose.
    return L'"' + path.native() + L'"';
}

/// Runs a console program with no console, as a test may, with all that it writes in one file.
/// The arguments are words of its command line as they are typed.
Outcome outcomeOf(const Path& program, const std::vector<std::wstring>& typed) {
    const TempFolder folder;
    std::wstring line = quoted(program);
    for (const std::wstring& word : typed) line += L' ' + word;
    // TRUE makes the handle inheritable. The child can write to the file only because
    // CreateProcessW is told to pass handles on as well.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE output =
        CreateFileW(folder.pathOf("out").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the handles set below would be ignored. Output and errors share one
    // handle, so they land in the file in the order written.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant one.
    const bool ran = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                    DETACHED_PROCESS, nullptr, nullptr, &startup, &started);
    // The child has its own handle by now. Closing this one before the check frees it also when
    // the start failed.
    CloseHandle(output);
    if (!ran) throw std::runtime_error("The program did not start.");
    // Waits two minutes at most. For a program still running then, the status read below is
    // STILL_ACTIVE, 259, which no test here accepts.
    WaitForSingleObject(started.hProcess, 120'000);
    Outcome outcome;
    GetExitCodeProcess(started.hProcess, &outcome.status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    outcome.output = folder.read("out");
    std::erase(outcome.output, '\r');  // the line ends of Windows
    return outcome;
}

TEST_F(Update, TheWindowsInstallerUpdatesATreeAndSaysWhatItDid) {
    const Folder built(pathOfHost(XUD_PROGRAMS).value());
    // Puts the real installer in place of the fixture's text. updated() reads this file anew on
    // each call, so its expected digest follows.
    built.copy("installer.exe", unpacked.root());
    const Path installer = unpacked.root().pathOf("installer.exe");

    // Quoted with its final backslash, as the prompt's own commands take a folder.
    const Outcome refreshed = outcomeOf(installer, {quoted(install.root().path() / "")});
    EXPECT_EQ(refreshed.status, 0u) << refreshed.output;
    EXPECT_THAT(refreshed.output, testing::StartsWith("Actualizando " + install.root().toString() +
                                                      "\ncon los programas de "));
    EXPECT_TRUE(filesUnder(install.root()) == updated());
    EXPECT_THAT(refreshed.output, HasSubstr("\n  02-EMPRE\\2025\\XUD-VOQV.EXE\n"));
    EXPECT_THAT(refreshed.output, testing::Not(HasSubstr("voq_noo.bmp")));
    // Seven payroll copies, the launcher, the installer, the icon and two pictures make 12. The
    // thirteenth is voq_noo.bmp, counted but not named because it was the same.
    EXPECT_THAT(refreshed.output, HasSubstr("Se actualizaron 12 de 13 archivos;"));

    // Opened with no folder, as by a double click, or with the wrong one, it changes nothing.
    const Folder drive = install.root().parent();
    const auto everything = filesUnder(drive);
    const Outcome alone = outcomeOf(installer, {});
    // The status tells the two mistakes apart: 2 when no folder is given, 1 when the folder given
    // holds no tree.
    EXPECT_EQ(alone.status, 2u);
    EXPECT_THAT(alone.output, HasSubstr(toText(installer) + "\" C:\\XUD-VOQV\n"));
    EXPECT_THAT(alone.output, HasSubstr("No se cambió nada."));
    const Outcome astray = outcomeOf(installer, {quoted(drive.path())});
    EXPECT_EQ(astray.status, 1u);
    EXPECT_THAT(astray.output,
                testing::StartsWith("En " + drive.toString() + " no hay un sistema instalado"));
    EXPECT_TRUE(filesUnder(drive) == everything);
}

#endif

}  // namespace
}  // namespace xud
