#pragma once

#include <gmock/gmock.h>

#include <atomic>

#include "launcher/screens/launcher_window.h"
#include "tests/support/company/test_installation.h"
#include "tests/support/screens/clerk.h"

namespace xud {

/// The launcher on a fresh installation.
class LauncherTest : public ::testing::Test {
public:
    ~LauncherTest() override { clerk.closeEverything(); }

protected:
    void start() { start(install.root()); }
    void start(const Folder& root) {
        running = true;
        clerk.act([this, root] {
            LauncherWindow(InstallTree(root)).main0p();
            running = false;
        });
        // The selector's first entry into its grid follows the activation of its window.
        clerk.act([] {});
    }

    TestInstallation install;
    Clerk clerk;
    std::atomic<bool> running = false;
};

}  // namespace xud
