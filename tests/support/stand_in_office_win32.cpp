#include "tests/support/stand_in_office.h"
#include "tests/support/stand_in_program.h"

namespace xud {

StandInOffice::StandInOffice(int exitStatus)
    : searchPath_("PATH", toText(folder_.path())), temporaryFolder_("TMP", toText(folder_.path())) {
    folder_.write("opened", "");
    if (exitStatus != 0) {
        folder_.write("soffice.exe", "no program");
    } else {
        folder_.write("acts", "open\n");
        std::filesystem::copy_file(standInProgram(), folder_.pathOf("soffice.exe"));
    }
}

void StandInOffice::uninstall() const {
    folder_.erase("soffice.exe");
}

}  // namespace xud
