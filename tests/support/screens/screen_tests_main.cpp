#include <gtest/gtest.h>

#include <thread>

#include "platform/forms/application.h"
#include "tests/support/screens/offscreen_fonts.h"
#include "tests/support/temp_folder.h"

// The program's thread runs the event loop, with no display, on the smallest screen that the
// system supports; the tests run beside it and work its windows through a Clerk.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    const xud::TempFolder settings;
    settings.write("screen.json", R"({"screens": [{"name": "small", "width": 1366, "height": 768,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Qt parts the platform's arguments at every colon, as in "C:", so the file is named from its
    // own folder, which is the working one while the platform starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    if (const std::optional<xud::Path> fonts = xud::offscreenFontFolder()) {
        qputenv("QT_QPA_FONTDIR", xud::toText(*fonts).c_str());
    }
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(settings.path());
    const xud::Application application(argc, argv);
    std::filesystem::current_path(workingFolder);

    int status = 0;
    std::thread tests([&] {
        status = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    });
    xud::Application::exec();
    tests.join();
    return status;
}
