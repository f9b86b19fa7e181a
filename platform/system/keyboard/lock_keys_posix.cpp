#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "platform/system/keyboard/lock_keys.h"

namespace xud {

void switchLockKeysOn() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    const unsigned both = LockMask | XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbLockModifiers(display, XkbUseCoreKbd, both, both);
    XCloseDisplay(display);
}

}  // namespace xud
