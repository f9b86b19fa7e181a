#include <iostream>

#include "installer/installation.h"
#include "installer/password_choice.h"
#include "installer/pictures/pictures.h"
#include "platform/system/process.h"

namespace xud {
namespace {

constexpr std::string_view supervisorOption = "--supervisor-password";

/// The programs to install lie beside this one.
void setUp(const InstallTree& install) {
    completeTree(install, choosePassword);
    writePictures(install.bmp(), install.root());
    const Path self = ownProgram();
    refreshPrograms(install, Folder(self.parent_path()), "launcher" + toText(self.extension()));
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
    if (!supervisorOnly && (argc != 2 || argv[1][0] == '-')) {
        std::cerr << "Uso: installer [" << supervisorOption << "] CARPETA\n";
        return 2;
    }
    try {
        const InstallTree install(Folder(argv[argc - 1]).sub(InstallTree::rootName));
        supervisorOnly ? renewSupervisor(install) : setUp(install);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
