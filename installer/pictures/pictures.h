#pragma once

#include "platform/system/folder.h"

namespace xud {

/// Draws every picture of the screens into `bmp`, and the window icon into `installRoot`, replacing
/// earlier ones. Both folders must exist. Needs neither a display nor an application object.
/// Throws `Error` when a picture cannot be made or written.
void writePictures(const Folder& bmp, const Folder& installRoot);

}  // namespace xud
