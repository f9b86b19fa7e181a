#pragma once

#include <string>
#include <vector>

#include "platform/tables/scratch.h"

namespace xud {

/// The bytes of a binary .XLS file with one sheet: the names of the fields, then a line for each
/// row. Numbers are numbers and dates are dates. Throws `Error` for more rows than a sheet holds.
std::string xlsFileOf(const std::string& sheetName, const std::vector<Field>& fields,
                      const Rows& rows);

}  // namespace xud
