#pragma once

namespace xud {

/// Switches Caps Lock and Num Lock on, where the window system lets a program do so.
void switchLockKeysOn();

}  // namespace xud
