#pragma once

#include "common/install_tree.h"

namespace xud {

// The run-time settings of both programs. Most need no switch, since nothing here can work in any
// other way: dates are dd/mm/yyyy, deleted rows are hidden, tables open shared unless asked
// otherwise, files are replaced without a question, and Esc interrupts nothing.

/// Clears what an earlier run may have left in sight.
void SET_OFF();
/// Caps Lock and Num Lock on, the right mouse button as Enter, the installation's pictures, and
/// `waitForOtherUser` while another program's commit keeps a table waiting.
void SET_ALL(const InstallTree& install);

/// The `Waiting` of every screen: the wait window of the lock retry loop, for a fifth of a second.
void waitForOtherUser();

}  // namespace xud
