#include <gtest/gtest.h>

#include <thread>

#include "platform/forms/application.h"
#include "tests/support/temp_folder.h"

// The program's thread runs the event loop, with no display, on the smallest screen that the
// system supports; the tests run beside it and work its windows through a Clerk.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    const xud::TempFolder settings;
    settings.write("screen.json", R"({"screens": [{"name": "small", "width": 1366, "height": 768,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    const std::string platform =
        "offscreen:configfile=" + xud::toText(settings.pathOf("screen.json"));
    qputenv("QT_QPA_PLATFORM", platform.c_str());
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const xud::Application application(argc, argv);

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
