// Stands in for the payroll program: it leaves a trace in its working folder, and ends with the
// status that the file STATUS holds, once that is there.

#include <thread>

#include "platform/system/folder.h"

int main() {
    const xud::Folder folder = xud::Folder::current();
    folder.write("STARTED", "");
    for (int turn = 0; turn < 2000 && !folder.hasFile("STATUS"); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return folder.hasFile("STATUS") ? std::stoi(folder.read("STATUS")) : 0;
}
