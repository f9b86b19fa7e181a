#include "installer/installation.h"

#include <optional>

#include "common/company_record.h"
#include "common/passwords.h"
#include "installer/template_folder.h"

namespace xud {
namespace {

/// The template takes its name only when it is whole.
void makeTemplate(const InstallTree& install, const FirstUsers& users) {
    const Folder passing = install.root().sub(std::string("_") + InstallTree::templateName).make();
    for (const std::string& leftover : passing.files()) passing.erase(leftover);
    writeTemplateTables(passing, users);
    passing.moveTo(install.templateFolder());
}

void placeProgram(const std::string& name, const Folder& built, const Folder& to) {
    const std::string aside = name + ".OLD";
    ifPossible([&] { to.erase(aside); });  // once the program that was set aside has ended
    if (to.hasFile(name) && to.read(name) == built.read(name)) return;

    const std::string fresh = name + ".NEW";
    built.copyAs(name, to, fresh);
    const Path target = to.pathOf(name);
    try {
        to.system().rename(to.pathOf(fresh), target);
    } catch (const Error&) {
        // Windows lets a running program be renamed, but not replaced.
        to.system().rename(target, to.pathOf(aside));
        to.system().rename(to.pathOf(fresh), target);
    }
    to.system().syncFolder(to.path());
}

}  // namespace

void completeTree(const InstallTree& install, const PasswordSource& passwordOf) {
    std::optional<FirstUsers> users;
    if (!install.templateFolder().exists()) {
        users = {hashedForm(passwordOf(Account::admin)), hashedForm(passwordOf(Account::operador))};
    }
    std::optional<std::string> supervisor;
    if (!hasSupervisorPassword(install)) supervisor = passwordOf(Account::supervisor);

    const Folder& root = install.root().make();
    install.bmp().make();
    install.xls().make();
    const Layout& companies = empresas::registerLayout();
    if (!Table::exists(root, companies.name())) Table::create(root, companies);
    if (users) makeTemplate(install, *users);
    if (supervisor) setSupervisorPassword(install, *supervisor);
}

void refreshPrograms(const InstallTree& install, const Folder& built, const std::string& launcher) {
    // Half a copy left in the template would pass into every new company.
    const Folder blank = install.templateFolder();
    for (const std::string& leftover : blank.files("_*.TMP")) blank.erase(leftover);
    placeProgram(InstallTree::payrollProgram, built, blank);

    for (const Folder& company : install.root().folders()) {
        for (const Folder& year : company.folders()) {
            if (Table::exists(year, empresas::recordLayout().name())) {
                placeProgram(InstallTree::payrollProgram, built, year);
            }
        }
    }
    placeProgram(launcher, built, install.root());
}

}  // namespace xud
