#pragma once

#include "platform/values/date.h"

namespace xud {

/// A reading of the computer's clock, in local time.
struct Moment {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

Moment now();

inline Date today() {
    return now().date;
}

}  // namespace xud
