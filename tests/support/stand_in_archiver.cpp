#include "tests/support/stand_in_archiver.h"

#include "tests/support/outside_reader.h"

namespace xud {

std::vector<std::string> StandInArchiver::call() const {
    return linesOf(place_.read("call"));
}

}  // namespace xud
