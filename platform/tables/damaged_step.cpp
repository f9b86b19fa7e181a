#include "platform/tables/damaged_step.h"

namespace xud {
namespace {

Remedy& programRemedy() {
    static Remedy remedy;
    return remedy;
}

}  // namespace

void setRemedy(Remedy remedy) {
    programRemedy() = std::move(remedy);
}

std::string remedyFor(const Folder& folder, const std::vector<std::string>& tables) {
    return programRemedy() ? programRemedy()(folder, tables) : putBackACopy(folder, tables);
}

std::string putBackACopy(const Folder& folder, const std::vector<std::string>& tables) {
    const bool one = tables.size() == 1;
    const std::vector<std::string> journals = journalsOf(folder, tables);
    std::string remedy =
        std::string("Ponga en su lugar una copia sana de ") + (one ? "ella" : "ellas");
    if (!journals.empty()) {
        remedy += ", y borre " +
                  std::string(journals.size() == 1 ? "el archivo " : "los archivos ") +
                  listed(journals) + " de la carpeta " + folder.toString();
    }
    return remedy + '.';
}

std::vector<std::string> journalsOf(const Folder& folder, const std::vector<std::string>& tables) {
    std::vector<std::string> journals;
    for (const std::string& table : tables) {
        if (folder.hasFile(table + ".JNL")) journals.push_back(table + ".JNL");
    }
    return journals;
}

std::string listed(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0) list += i + 1 == names.size() ? " y " : ", ";
        list += names[i];
    }
    return list;
}

}  // namespace xud
