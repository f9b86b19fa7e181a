#include <windows.h>

#include <gmock/gmock.h>

#include "platform/system/desktop.h"
#include "platform/system/process.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto appPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\XUDPRUEBA.EXE";

/// A key of the register, removed with all below it when the object goes, if it was made.
class RegistryKey {
public:
    explicit RegistryKey(std::wstring path, HKEY root = HKEY_CURRENT_USER)
        : root_(root), path_(std::move(path)) {}
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() {
        if (made_) RegDeleteTreeW(root_, path_.c_str());
    }

    /// Gives the key, or a key below it, a default value; false when that is not allowed.
    bool set(const std::wstring& value, DWORD kind = REG_SZ, const std::wstring& below = {}) {
        const std::wstring path = below.empty() ? path_ : path_ + L'\\' + below;
        HKEY key = nullptr;
        if (RegCreateKeyExW(root_, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS) {
            return false;
        }
        made_ = true;
        const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        const bool written =
            RegSetValueExW(key, nullptr, 0, kind, reinterpret_cast<const BYTE*>(value.c_str()),
                           size) == ERROR_SUCCESS;
        RegCloseKey(key);
        return written;
    }

private:
    HKEY root_;
    std::wstring path_;
    bool made_ = false;
};

/// A program of a name that nothing else has, in a folder of its own.
struct PlantedProgram {
    explicit PlantedProgram(const std::string& folderName) : folder(place.sub(folderName).make()) {
        folder.write("XUDPRUEBA.EXE", "");
    }

    Path path() const { return folder.pathOf("XUDPRUEBA.EXE"); }

    TempFolder place;
    Folder folder;
};

TEST(InstalledProgram, IsFoundInTheFoldersOfProgramsOfEitherKind) {
    for (const char* programs : {"ProgramFiles", "ProgramFiles(x86)"}) {
        const PlantedProgram planted("Xud Prueba");
        const ScopedVariable variable(programs, toText(planted.place.path()));
        EXPECT_EQ(findInstalledProgram("XUDPRUEBA.EXE", "Xud Prueba"), planted.path()) << programs;
        EXPECT_FALSE(findInstalledProgram("XUDPRUEBA.EXE", "Otra")) << programs;
    }
}

TEST(InstalledProgram, IsFoundWhereItIsRegisteredForTheDesktop) {
    const PlantedProgram planted("En otra parte");
    const ScopedVariable place("XUD_PRUEBA", toText(planted.folder.path()));
    struct Case {
        std::wstring value;
        DWORD kind;
    };
    for (const Case& registered : {
             Case{L'"' + planted.path().native() + L'"', REG_SZ},
             Case{L"%XUD_PRUEBA%\\XUDPRUEBA.EXE", REG_EXPAND_SZ},
         }) {
        RegistryKey key(appPath);
        ASSERT_TRUE(key.set(registered.value, registered.kind));
        EXPECT_EQ(findInstalledProgram("XUDPRUEBA.EXE", "Xud Prueba"), planted.path());
    }
    RegistryKey gone(appPath);
    ASSERT_TRUE(gone.set(planted.folder.pathOf("OTRO.EXE").native()));
    EXPECT_FALSE(findInstalledProgram("XUDPRUEBA.EXE", "Xud Prueba"));
}

TEST(InstalledProgram, IsFirstLookedForOnTheSearchPath) {
    const PlantedProgram registered("Registrado");
    RegistryKey key(appPath);
    ASSERT_TRUE(key.set(registered.path().native()));
    const PlantedProgram onPath("En la ruta");
    const ScopedVariable searchPath("PATH", searchPathLedBy(onPath.folder.path()));
    EXPECT_EQ(findInstalledProgram("XUDPRUEBA.EXE", "Xud Prueba"), onPath.path());
}

// The application for workbooks, as the desktop keeps it. It is registered for the whole machine,
// for Wine sees no registration of a user's own.
class Workbooks : public ::testing::Test {
protected:
    void SetUp() override {
        HKEY existing = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L".xlsx", 0, KEY_READ, &existing) == ERROR_SUCCESS) {
            RegCloseKey(existing);
            GTEST_SKIP() << "this machine has an application for workbooks already";
        }
        if (!type.set(L"Libro de prueba")) {
            GTEST_SKIP() << "only an administrator registers an application for the machine";
        }
    }

    /// Registers the program for workbooks; returns what it is found as.
    std::optional<Command> registered(const std::string& name) {
        program = place.pathOf(name);
        place.write(name, "");
        EXPECT_TRUE(extension.set(L"XudPrueba.Libro"));
        EXPECT_TRUE(
            type.set(L'"' + program.native() + L"\" \"%1\"", REG_SZ, L"shell\\open\\command"));
        return findSpreadsheetApplication();
    }

    TempFolder place;
    Path program;
    RegistryKey extension{L"Software\\Classes\\.xlsx", HKEY_LOCAL_MACHINE};
    RegistryKey type{L"Software\\Classes\\XudPrueba.Libro", HKEY_LOCAL_MACHINE};
};

TEST_F(Workbooks, OpenInTheApplicationThatTheDesktopHasForThem) {
    const std::optional<Command> found = registered("Hoja de calculo.exe");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, program);
    EXPECT_THAT(found->arguments, IsEmpty());  // the file alone, as the desktop opens it
}

TEST_F(Workbooks, AsNewWorkbooksWhereTheApplicationIsKnown) {
    const std::optional<Command> found = registered("EXCEL.EXE");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, program);
    EXPECT_THAT(found->arguments, ElementsAre("/x", "/t"));
}

}  // namespace
}  // namespace xud
