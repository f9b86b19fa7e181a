#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "platform/system/folder.h"

namespace xud {

/// Another user's program that hangs in the middle of a commit, as on a machine that freezes: at
/// the first change of a table's own files, when every journal of the step is written and the
/// gates of its tables are closed. It goes on when the hang is over or when it is let go.
class HangingWriter {
public:
    /// Runs `step` in the folder on a thread of its own, and returns once it hangs.
    HangingWriter(const Folder& folder, std::chrono::milliseconds hang,
                  std::function<void(const Folder&)> step);
    HangingWriter(const HangingWriter&) = delete;
    HangingWriter& operator=(const HangingWriter&) = delete;
    /// Lets it go, and waits for the end of its step.
    ~HangingWriter();

private:
    std::promise<void> letGo_;
    std::thread thread_;
};

}  // namespace xud
