#include "installer/installation.h"

#include <optional>

#include "common/company_record.h"
#include "common/passwords.h"
#include "installer/template_folder.h"

namespace xud {
namespace {

/// So that no password is drawn for a tree that cannot be written.
void requirePlaceFor(const Folder& root) {
    const bool isThere = root.system().kindOf(root.path()) != EntryKind::none;
    (isThere ? root : root.parent()).requireWritable();
}

/// The template and every company-year folder, which each hold a copy of the payroll program.
std::vector<Folder> programFolders(const InstallTree& install) {
    std::vector<Folder> folders{install.templateFolder()};
    for (const Folder& company : install.root().folders()) {
        for (const Folder& year : company.folders()) {
            if (Table::exists(year, empresas::recordLayout().name())) folders.push_back(year);
        }
    }
    return folders;
}

/// What a run that was cut off left half written, wherever the installer writes. Half a copy in
/// the template would pass into every new company.
void eraseLeftovers(const InstallTree& install) {
    install.root().eraseLeftovers();
    install.bmp().eraseLeftovers();
    for (const Folder& folder : programFolders(install)) folder.eraseLeftovers();
}

/// The template takes its name only when it is whole.
void makeTemplate(const InstallTree& install, const FirstUsers& users) {
    const Folder passing = install.root().sub(std::string("_") + InstallTree::templateName).make();
    for (const std::string& leftover : passing.files()) passing.erase(leftover);
    writeTemplateTables(passing, users);
    passing.moveTo(install.templateFolder());
}

/// Whether the copy in `to` had to be replaced.
bool placeProgram(const std::string& name, const Folder& built, const Folder& to) {
    const std::string fresh = name + ".NEW";
    const std::string old = name + ".OLD";
    // What an earlier run left: the one may never have taken its name, the other may still run.
    to.erase(fresh);
    ifPossible([&] { to.erase(old); });
    if (to.hasFile(name) && to.read(name) == built.read(name)) return false;

    built.copyAs(name, to, fresh);
    const Path target = to.pathOf(name);
    try {
        to.system().rename(to.pathOf(fresh), target);
    } catch (const Error&) {
        // Windows lets a running program be renamed, but not replaced.
        to.system().rename(target, to.pathOf(old));
        to.system().rename(to.pathOf(fresh), target);
    }
    to.system().syncFolder(to.path());
    return true;
}

/// Pictures are read whole and let go, so a new one simply takes the old one's place.
bool placePicture(const std::string& name, const Folder& from, const Folder& to) {
    if (to.hasFile(name) && to.read(name) == from.read(name)) return false;
    from.copy(name, to);
    return true;
}

bool isInstalledTree(const InstallTree& install) {
    return install.templateFolder().exists() &&
           Table::exists(install.root(), empresas::registerLayout().name());
}

}  // namespace

void completeTree(const InstallTree& install, const PasswordSource& passwordOf) {
    requirePlaceFor(install.root());
    std::optional<FirstUsers> users;
    if (!install.templateFolder().exists()) {
        users = {hashedForm(passwordOf(Account::admin)), hashedForm(passwordOf(Account::operador))};
    }
    std::optional<std::string> supervisor;
    if (!hasSupervisorPassword(install)) supervisor = passwordOf(Account::supervisor);

    const Folder& root = install.root().make();
    install.bmp().make();
    install.xls().make();
    eraseLeftovers(install);
    const Layout& companies = empresas::registerLayout();
    if (!Table::exists(root, companies.name())) Table::create(root, companies);
    if (users) makeTemplate(install, *users);
    if (supervisor) setSupervisorPassword(install, *supervisor);
}

void renewSupervisorPassword(const InstallTree& install, const PasswordSource& passwordOf) {
    install.root().requireWritable();
    const std::string password = passwordOf(Account::supervisor);
    install.root().eraseLeftovers();
    setSupervisorPassword(install, password);
}

ProgramFiles ProgramFiles::builtIn(const Folder& built) {
    if (!built.hasFile("launcher.exe")) return {built, built, {"launcher"}};
    ProgramFiles programs{built, built, {"launcher.exe"}};
    if (built.hasFile("installer.exe")) programs.rootPrograms.emplace_back("installer.exe");
    return programs;
}

ProgramFiles ProgramFiles::unpacked(const InstallTree& tree) {
    return {tree.templateFolder(), tree.root(), {"launcher.exe", "installer.exe"}};
}

void refreshPrograms(const InstallTree& install, const ProgramFiles& from, const FileTold& told) {
    const auto tell = [&](const Folder& folder, const std::string& name, bool replaced) {
        if (told) told(folder.pathOf(name), replaced);
    };
    if (!from.payrollFolder.hasFile(InstallTree::payrollProgram)) {
        throw fileMissing(from.payrollFolder.pathOf(InstallTree::payrollProgram));
    }
    for (const std::string& name : from.rootPrograms) {
        if (!from.rootFolder.hasFile(name)) throw fileMissing(from.rootFolder.pathOf(name));
    }

    for (const Folder& folder : programFolders(install)) {
        const bool replaced = placeProgram(InstallTree::payrollProgram, from.payrollFolder, folder);
        tell(folder, InstallTree::payrollProgram, replaced);
    }
    for (const std::string& name : from.rootPrograms) {
        tell(install.root(), name, placeProgram(name, from.rootFolder, install.root()));
    }
}

void updateTree(const InstallTree& install, const InstallTree& unpacked, const FileTold& told) {
    if (!isInstalledTree(install)) {
        throw Error(Error::Kind::missing,
                    "En " + install.root().toString() +
                        " no hay un sistema instalado: indique la carpeta que tiene EMPRESAS.DBF y "
                        "FILES, como C:\\XUD-VOQV.");
    }
    if (!unpacked.bmp().exists()) throw fileMissing(unpacked.bmp().path());
    const auto tell = [&](const Path& file, bool replaced) {
        if (told) told(file, replaced);
    };
    eraseLeftovers(install);
    refreshPrograms(install, ProgramFiles::unpacked(unpacked), told);
    install.bmp().make();
    for (const std::string& name : unpacked.bmp().files()) {
        tell(install.bmp().pathOf(name), placePicture(name, unpacked.bmp(), install.bmp()));
    }
    const std::string icon = toText(unpacked.icon().filename());
    tell(install.icon(), placePicture(icon, unpacked.root(), install.root()));
}

}  // namespace xud
