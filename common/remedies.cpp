#include "common/remedies.h"

#include <algorithm>

#include "common/install_tree.h"
#include "platform/tables/damaged_step.h"
#include "platform/values/text.h"

namespace xud {
namespace {

constexpr const char* imported[] = {"PL_EMPLE",  "PL_EMPLM", "PL_CTRLM", "PL_CODIG", "PL_DIVI",
                                    "PL_PLANAG", "CN_SUCUR", "CN_LOGO",  "CN_TC",    "CN_UFV"};

/// Work tables that the program makes again whenever it needs them.
constexpr const char* remade[] = {"CN_EMPRESAS", "EXP_DEP", "CN_PDOS", "CN_TDOS"};

constexpr auto companyRecord = "EMPRESAS";
constexpr auto companyData =
    "grabe otra vez los datos de la empresa con \"Edita datos de la empresa\"";
constexpr auto users =
    "vuelva a crear con \"Nuevo usuario\" los usuarios que faltan, y sus accesos con \"Acceso a "
    "usuario\"";

bool isAmong(std::span<const char* const> names, const std::string& table) {
    return std::ranges::any_of(names, [&](const char* name) { return table == name; });
}

std::vector<std::string> filesOf(const Folder& folder, const std::string& table) {
    std::vector<std::string> files;
    for (const char* extension : {".DBF", ".CDX", ".FPT"}) {
        if (folder.hasFile(table + extension)) files.push_back(table + extension);
    }
    return files;
}

std::string theFiles(const std::vector<std::string>& files) {
    return (files.size() == 1 ? "el archivo " : "los archivos ") + listed(files);
}

/// What the user does in one folder: copies files into it, erases others from it, and then does
/// what those copies lack.
struct PutBack {
    const Folder& folder;
    const std::vector<std::string>& tables;
    std::vector<std::string> copies;
    std::vector<std::string> erasures;
    std::vector<std::string> afterwards;

    void then(const std::string& step) {
        if (std::ranges::count(afterwards, step) == 0) afterwards.push_back(step);
    }

    std::string words() const {
        const std::string them = tables.size() == 1 ? "Para recuperarla, " : "Para recuperarlas, ";
        std::vector<std::string> erased = erasures;
        for (const std::string& journal : journalsOf(folder, tables)) erased.push_back(journal);
        std::string words = them;
        if (copies.empty()) {
            words += "borre de la carpeta " + folder.toString() + ' ' + theFiles(erased);
        } else {
            words += "copie en la carpeta " + folder.toString() + ' ' + listed(copies);
            if (!erased.empty()) words += "; borre de ella " + theFiles(erased);
            words += ", y vuelva a entrar";
        }
        if (!afterwards.empty()) words += ": luego " + listed(afterwards);
        return words + '.';
    }
};

std::string yearRemedy(const Folder& folder, const std::vector<std::string>& tables) {
    if (std::ranges::all_of(tables, [](const auto& table) { return isAmong(imported, table); })) {
        return "Recupere los datos del resguardo con \"Importa Datos\".";
    }
    const Folder model = InstallTree::around(folder).templateFolder();
    PutBack putBack{folder, tables};
    bool someImported = false;
    for (const std::string& table : tables) {
        if (isAmong(imported, table)) {
            someImported = true;
        } else if (table == companyRecord) {
            putBack.copies.emplace_back(
                folder.hasFile("CN_EMPRESAS.DBF")
                    ? "el archivo CN_EMPRESAS.DBF que dejó en ella el último respaldo, con el "
                      "nombre EMPRESAS.DBF"
                    : "el archivo CN_EMPRESAS.DBF de un resguardo descomprimido en otra carpeta, "
                      "con el nombre EMPRESAS.DBF");
            putBack.then(companyData);
        } else if (const std::vector<std::string> files = filesOf(model, table); !files.empty()) {
            putBack.copies.push_back(theFiles(files) + " de la carpeta " + model.toString());
            if (table == "CN_CODIG") putBack.then(companyData);
            if (table == "USUARIO") putBack.then(users);
        } else if (isAmong(remade, table)) {
            for (const std::string& file : filesOf(folder, table)) putBack.erasures.push_back(file);
        } else {
            return putBackACopy(folder, tables);
        }
    }
    if (someImported) {
        putBack.then("recupere las demás del resguardo con \"Importa Datos\"");
    }
    return putBack.words();
}

std::string registerRemedy(const Folder& root, const std::vector<std::string>& tables) {
    const Folder former = root.sub(formerRegisterFolder);
    const std::vector<std::string> files = filesOf(former, companyRecord);
    if (tables.size() != 1 || files.empty()) return putBackACopy(root, tables);
    PutBack putBack{root, tables};
    putBack.copies.push_back(theFiles(files) + " de la carpeta " + former.toString() +
                             ", que guarda el registro de empresas tal como estaba antes de su "
                             "último cambio");
    putBack.then("haga otra vez ese cambio");
    return putBack.words();
}

}  // namespace

std::span<const char* const> importedTables() {
    return imported;
}

void useRemedies() {
    setRemedy(remedyInTree);
}

std::string remedyInTree(const Folder& folder, const std::vector<std::string>& tables) {
    if (InstallTree(folder).templateFolder().exists()) return registerRemedy(folder, tables);
    // The template is imported into nothing, and is its own model.
    if (folder.isSameAs(InstallTree(folder.parent()).templateFolder())) {
        return putBackACopy(folder, tables);
    }
    return yearRemedy(folder, tables);
}

}  // namespace xud
