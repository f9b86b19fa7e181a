#pragma once

#include "platform/system/folder.h"

namespace xud {

/// A new, empty folder, removed with all that it holds when the object goes.
class TempFolder : public Folder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
};

}  // namespace xud
