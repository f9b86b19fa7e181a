#pragma once

#include <gmock/gmock.h>

#include "platform/values/error.h"

namespace xud {

/// `EXPECT_THAT([&] { Table(folder, "PL_DIVI"); }, failsWith(Error::Kind::missing, "PL_DIVI.DBF"))`
inline auto failsWith(Error::Kind kind, const std::string& partOfMessage = {}) {
    using namespace ::testing;
    return Throws<Error>(AllOf(Property("kind", &Error::kind, kind),
                               Property("what", &Error::what, HasSubstr(partOfMessage))));
}

}  // namespace xud
