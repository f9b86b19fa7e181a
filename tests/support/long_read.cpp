#include "tests/support/long_read.h"

namespace xud {

LongRead::LongRead(const Folder& folder, const std::string& table, std::chrono::milliseconds length)
    : files_(folder, table, Access::shared),
      gate_(files_.beginReading()),
      end_(std::async(std::launch::async, [this, length, gone = gone_.get_future()] {
          gone.wait_for(length);
          gate_ = {};
      })) {}

LongRead::~LongRead() {
    gone_.set_value();
    end_.wait();
}

}  // namespace xud
