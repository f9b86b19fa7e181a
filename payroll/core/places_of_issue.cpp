/*
 * Converts between the entries of a list, counted from 1, and the department codes that are
 * stored.
 */
#include "payroll/core/places_of_issue.h"

#include "platform/values/text.h"

namespace xud {

const std::vector<std::string>& placesOfIssue() {
    static const std::vector<std::string> entries = {"LP", "CB", "SC", "PT", "OR",
                                                     "TJ", "BE", "PD", "CH", "\"  \""};
    return entries;
}

std::string placeOfIssueCode(int entry) {
    // Entry 1 gives "LP" and entry 9 gives "CH"; the subtraction turns the entry into an index
    // from 0.
    return entry >= 1 && entry < blankPlaceOfIssue ? placesOfIssue()[entry - 1] : "";
}

int placeOfIssueEntry(std::string_view code) {
    // Ends before the last entry, so a blank code matches nothing and gives 0.
    for (int entry = 1; entry < blankPlaceOfIssue; ++entry) {
        if (placeOfIssueCode(entry) == trimmedView(code)) return entry;
    }
    return 0;
}

}  // namespace xud
