#include "platform/system/file_system.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/system/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_child.h"

namespace xud {
namespace {

constexpr std::uint64_t far = std::uint64_t{1} << 40;

TEST(File, ReadsShortOnlyAtItsEnd) {
    const TempFolder folder;
    folder.write("FILE", "abc");
    const auto file = realFileSystem().open(folder.pathOf("FILE"), OpenMode::create);
    file->write(5, "xyz");
    file->resize(7);

    std::string buffer(10, '-');
    EXPECT_EQ(file->read(1, buffer), 6u);
    EXPECT_EQ(buffer, std::string("bc\0\0xy----", 10));
    EXPECT_EQ(file->read(far, buffer), 0u);
}

TEST(File, LocksHoldBetweenOpeningsOfOneProcess) {
    const TempFolder folder;
    const auto open = [&] { return realFileSystem().open(folder.pathOf("F"), OpenMode::create); };
    auto first = open();
    const auto second = open();

    ASSERT_TRUE(first->tryLock({far, 10}, LockMode::exclusive));
    open();  // closing another opening releases nothing
    EXPECT_FALSE(second->tryLock({far + 9, 1}, LockMode::shared));
    EXPECT_TRUE(second->tryLock({far + 10, 1}, LockMode::exclusive));

    first->unlock({far, 10});
    EXPECT_TRUE(first->tryLock({far, 1}, LockMode::shared));
    EXPECT_TRUE(second->tryLock({far, 1}, LockMode::shared));
    second->unlock({far, 1});
    EXPECT_FALSE(second->tryLock({far, 1}, LockMode::exclusive));
    first.reset();
    EXPECT_TRUE(second->tryLock({far, 1}, LockMode::exclusive));
}

TEST(File, ALockHoldsAgainstOtherProgramsAndDiesWithItsOwn) {
    using namespace std::chrono_literals;
    const TempFolder folder;
    folder.write("F", "");
    Process holder({testChild(), {"lock", "F"}, folder.path()});
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         !folder.hasFile("LOCKED") && !holder.status(); std::this_thread::sleep_for(1ms)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }
    ASSERT_FALSE(holder.status());
    const auto file = realFileSystem().open(folder.pathOf("F"), OpenMode::write);
    EXPECT_FALSE(file->tryLock({far, 1}, LockMode::shared));

    holder.kill();
    holder.wait();
    // Windows may take a moment to release the locks of a program that it has ended.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!file->tryLock({far, 1}, LockMode::exclusive)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace
}  // namespace xud
