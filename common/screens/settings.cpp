#include "common/screens/settings.h"

#include "platform/forms/application.h"
#include "platform/forms/wait_window.h"
#include "platform/system/keyboard/lock_keys.h"
#include "platform/tables/table_files.h"

namespace xud {

void SET_OFF() {
    clearWaitWindow();
}

void SET_ALL(const InstallTree& install) {
    Application& application = Application::instance();
    application.setPictureFolder(install.bmp());
    application.setRightButtonIsEnter(true);
    setCommitWaiting(waitForOtherUser);
    // A program that draws off the screen has no business with the keyboard.
    if (Application::platformName() != "offscreen") switchLockKeysOn();
}

void waitForOtherUser() {
    noticeFor("Registro ucupado por otro usuario... ", std::chrono::milliseconds(200));
}

}  // namespace xud
