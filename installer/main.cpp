#include <iostream>

#include "installer/installation.h"
#include "installer/password_choice.h"
#include "installer/pictures/pictures.h"
#include "platform/system/process.h"

namespace xud {
namespace {

constexpr std::string_view supervisorOption = "--supervisor-password";
constexpr std::string_view programsOption = "--programs";

/// `built` holds the programs to install: those of Linux or those of Windows.
void setUp(const InstallTree& install, const Folder& built) {
    completeTree(install, choosePassword);
    writePictures(install.bmp(), install.root());
    refreshPrograms(install, built, built.hasFile("launcher.exe") ? "launcher.exe" : "launcher");
    std::cout << "El sistema está instalado en " << install.root().toString() << '\n';
}

void renewSupervisor(const InstallTree& install) {
    renewSupervisorPassword(install, choosePassword);
    std::cout << "La contraseña del supervisor fue cambiada.\n";
}

}  // namespace
}  // namespace xud

int main(int argc, char** argv) {
    using namespace xud;
    const bool supervisorOnly = argc == 3 && argv[1] == supervisorOption;
    const bool programsGiven = argc == 4 && argv[1] == programsOption;
    if (!supervisorOnly && !programsGiven && (argc != 2 || argv[1][0] == '-')) {
        std::cerr << "Uso: installer [" << supervisorOption << " | " << programsOption
                  << " PROGRAMAS] CARPETA\n";
        return 2;
    }
    try {
        const InstallTree install(Folder(argv[argc - 1]).sub(InstallTree::rootName));
        // Unless told otherwise, the programs to install lie beside this one.
        const Folder built(programsGiven ? Path(argv[2]) : ownProgram().parent_path());
        supervisorOnly ? renewSupervisor(install) : setUp(install, built);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
