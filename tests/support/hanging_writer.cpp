#include "tests/support/hanging_writer.h"

#include <gtest/gtest.h>

#include "tests/support/faulty_file_system.h"

namespace xud {

HangingWriter::HangingWriter(const Folder& folder, std::chrono::milliseconds hang,
                             std::function<void(const Folder&)> step) {
    std::promise<void> hung;
    std::future<void> hanging = hung.get_future();
    thread_ = std::thread([path = folder.path(), hang, step = std::move(step),
                           hung = std::move(hung), letGo = letGo_.get_future()]() mutable {
        bool hasHung = false;
        ChangeWatcher watcher([&] {
            hasHung = true;
            hung.set_value();
            letGo.wait_for(hang);
        });
        try {
            step(Folder(path, watcher));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the step of the hanging writer failed: " << error.what();
        }
        if (!hasHung) {
            ADD_FAILURE() << "the step of the hanging writer changed no table";
            hung.set_value();
        }
    });
    hanging.wait();
}

HangingWriter::~HangingWriter() {
    letGo_.set_value();
    thread_.join();
}

}  // namespace xud
