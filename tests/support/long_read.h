#pragma once

#include <chrono>
#include <future>
#include <string>

#include "platform/tables/table_files.h"

namespace xud {

/// Another program's long read of a table, as on a slow share: other readers pass, but every
/// commit waits until the read is over or the object goes.
class LongRead {
public:
    /// Returns once the read has begun.
    LongRead(const Folder& folder, const std::string& table, std::chrono::milliseconds length);
    LongRead(const LongRead&) = delete;
    LongRead& operator=(const LongRead&) = delete;
    ~LongRead();

private:
    TableFiles files_;
    RangeLock gate_;
    std::promise<void> gone_;
    std::future<void> end_;
};

}  // namespace xud
