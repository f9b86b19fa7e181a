// The program that the tests of Process and File start. With the argument "wait" it takes its time,
// and with "lock" and a file of its working folder it locks the file's first lock byte, makes the
// file LOCKED and takes its time; otherwise it writes its arguments to a file of its working
// folder, and ends with their number.

#include <thread>

#include "platform/system/folder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const xud::Folder here = xud::Folder::current();
    std::unique_ptr<xud::File> locked;
    if (arguments.size() == 2 && arguments[0] == "lock") {
        locked = here.system().open(here.pathOf(arguments[1]), xud::OpenMode::write);
        if (!locked->tryLock({std::uint64_t{1} << 40, 1}, xud::LockMode::exclusive)) return 1;
        here.write("LOCKED", "");
    }
    if (locked || arguments == std::vector<std::string>{"wait"}) {
        std::this_thread::sleep_for(std::chrono::minutes(5));
    }
    std::string lines;
    for (const std::string& argument : arguments) lines += argument + '\n';
    here.write("ARGUMENTS", lines);
    return argc - 1;
}
