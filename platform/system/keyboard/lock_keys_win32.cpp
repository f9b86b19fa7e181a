#include <windows.h>

#include <initializer_list>

#include "platform/system/keyboard/lock_keys.h"

namespace xud {

void switchLockKeysOn() {
    for (const BYTE key : {BYTE{VK_CAPITAL}, BYTE{VK_NUMLOCK}}) {
        if ((GetKeyState(key) & 1) != 0) continue;
        keybd_event(key, 0, KEYEVENTF_EXTENDEDKEY, 0);
        keybd_event(key, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    }
}

}  // namespace xud
