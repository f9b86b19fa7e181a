#include "tests/support/stand_in_office.h"

namespace xud {

StandInOffice::StandInOffice(int exitStatus)
    : searchPath_("PATH", toText(folder_.path())),
      temporaryFolder_("TMPDIR", toText(folder_.path())) {
    folder_.write("opened", "");
    folder_.write("soffice", R"(#!/bin/sh
[ "$1 $2" = "--calc -n" ] && printf '%s\n' "$3" >>"${0%/*}/opened"
exit )" + std::to_string(exitStatus));
    std::filesystem::permissions(folder_.pathOf("soffice"), std::filesystem::perms::owner_all);
    std::filesystem::create_symlink("/bin/sh", folder_.pathOf("sh"));  // for the outside readers
}

void StandInOffice::uninstall() const {
    folder_.erase("soffice");
}

}  // namespace xud
