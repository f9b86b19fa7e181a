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

void placeProgram(const std::string& name, const Folder& built, const Folder& to) {
    const std::string fresh = name + ".NEW";
    const std::string old = name + ".OLD";
    // What an earlier run left: the one may never have taken its name, the other may still run.
    to.erase(fresh);
    ifPossible([&] { to.erase(old); });
    if (to.hasFile(name) && to.read(name) == built.read(name)) return;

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

void refreshPrograms(const InstallTree& install, const Folder& built, const std::string& launcher) {
    for (const Folder& folder : programFolders(install)) {
        placeProgram(InstallTree::payrollProgram, built, folder);
    }
    placeProgram(launcher, built, install.root());
}

}  // namespace xud
