#include "tests/support/temp_folder.h"

namespace xud {

TempFolder::TempFolder() : Folder(std::filesystem::temp_directory_path() / ("xud" + uniqueName())) {
    make();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path(), ignored);
}

}  // namespace xud
