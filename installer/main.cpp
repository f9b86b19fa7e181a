// On Linux the installer makes or refreshes a tree beside the programs that were built. On Windows
// it lies in the tree of the archive, and only refreshes an installed tree from that one: a clerk
// who meant to update must never get a new, empty tree or be asked for passwords.

#include <iostream>

#include "installer/installation.h"
#include "platform/system/console.h"
#include "platform/system/process.h"

#ifndef _WIN32
#include "installer/password_choice.h"
#include "installer/pictures/pictures.h"
#endif

namespace xud {
namespace {

#ifdef _WIN32

// What it says is cut into lines for a console of 80 columns.

void tellHowToUpdate() {
    writeOut(
        "Actualiza los programas de un sistema ya instalado con los de esta carpeta:\n"
        "el de la carpeta del sistema, el de FILES y el de cada empresa y gestión, con\n"
        "sus dibujos. No cambia datos ni contraseñas.\n\n"
        "Cierre los programas en todas las máquinas y escriba en una ventana de\n"
        "comandos, con la carpeta del sistema instalado en lugar de C:\\XUD-VOQV:\n    \"" +
        toText(ownProgram()) +
        "\" C:\\XUD-VOQV\n"
        "O arrastre esa carpeta sobre installer.exe.\n\n"
        "No se cambió nada.\n");
}

/// The folder as typed, which may end in a separator.
Folder typedFolder(const std::string& typed) {
    const Folder folder = Folder::current().at(typed);
    return folder.path().has_filename() ? folder : Folder(folder.path().parent_path());
}

int update(const std::string& typed) {
    int replaced = 0;
    int looked = 0;
    try {
        const InstallTree install(typedFolder(typed));
        const InstallTree unpacked(Folder(ownProgram().parent_path()));
        updateTree(install, unpacked, [&](const Path& file, bool isNew) {
            // Said with the first file, once the tree is known, so that it comes before no refusal.
            if (looked++ == 0) {
                writeOut("Actualizando " + install.root().toString() + "\ncon los programas de " +
                         unpacked.root().toString() + ":\n");
            }
            if (!isNew) return;
            ++replaced;
            writeOut("  " + toText(file.lexically_relative(install.root().path())) + "\n");
        });
    } catch (const std::exception& failure) {
        writeOut(failure.what() + std::string("\n"));
        if (looked > 0) {
            writeOut(
                "La actualización quedó a medias: cierre los programas en todas las\n"
                "máquinas y vuelva a ejecutarla.\n");
        }
        return 1;
    }
    writeOut("Se actualizaron " + std::to_string(replaced) + " de " + std::to_string(looked) +
             " archivos; los demás ya estaban al día.\n"
             "Los datos y las contraseñas quedan como estaban.\n");
    return 0;
}

#else

constexpr std::string_view supervisorOption = "--supervisor-password";
constexpr std::string_view programsOption = "--programs";

/// `built` holds the programs to install: those of Linux or those of Windows.
void setUp(const InstallTree& install, const Folder& built) {
    completeTree(install, choosePassword);
    writePictures(install.bmp(), install.root());
    refreshPrograms(install, ProgramFiles::builtIn(built));
    std::cout << "El sistema está instalado en " << install.root().toString() << '\n';
}

void renewSupervisor(const InstallTree& install) {
    renewSupervisorPassword(install, choosePassword);
    std::cout << "La contraseña del supervisor fue cambiada.\n";
}

int run(const std::vector<std::string>& arguments) {
    const std::size_t count = arguments.size();
    const bool supervisorOnly = count == 3 && arguments[1] == supervisorOption;
    const bool programsGiven = count == 4 && arguments[1] == programsOption;
    if (!supervisorOnly && !programsGiven && (count != 2 || arguments[1].starts_with('-'))) {
        std::cerr << "Uso: installer [" << supervisorOption << " | " << programsOption
                  << " PROGRAMAS] CARPETA\n";
        return 2;
    }
    try {
        const InstallTree install(Folder(toPath(arguments.back())).sub(InstallTree::rootName));
        // Unless told otherwise, the programs to install lie beside this one.
        const Folder built(programsGiven ? toPath(arguments[2]) : ownProgram().parent_path());
        supervisorOnly ? renewSupervisor(install) : setUp(install, built);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}

#endif

}  // namespace
}  // namespace xud

int main(int argc, char** argv) {
    using namespace xud;
    const std::vector<std::string> arguments = programArguments(argc, argv);
#ifdef _WIN32
    int status = 2;
    if (arguments.size() == 2) {
        status = update(arguments[1]);
    } else {
        tellHowToUpdate();
    }
    keepConsoleUntilRead();
    return status;
#else
    return run(arguments);
#endif
}
