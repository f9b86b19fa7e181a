// The program that the tests of Process start. With the argument "wait" it takes its time;
// otherwise it writes its arguments to a file of its working folder, and ends with their number.

#include <thread>

#include "platform/system/folder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments == std::vector<std::string>{"wait"}) {
        std::this_thread::sleep_for(std::chrono::minutes(5));
    }
    std::string lines;
    for (const std::string& argument : arguments) lines += argument + '\n';
    xud::Folder::current().write("ARGUMENTS", lines);
    return argc - 1;
}
