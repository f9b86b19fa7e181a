#pragma once

#include "common/install_tree.h"

namespace xud {

/// Asks, in a modal dialog, until the user types a supervisor password (true) or gives up.
bool PL_CLAVE(const InstallTree& install);

}  // namespace xud
