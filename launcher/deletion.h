#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/company_register.h"

namespace xud {

/// What could not be erased of a deleted company, and why, in words for the user.
using Remains = std::vector<std::string>;

/// Copies the company's fiscal years, with their backups, into its "Deled_" folder; then flags its
/// rows; then erases its folders. Returns nothing when the company is not live.
///
/// A failure before the rows are flagged throws: nothing has been erased, and the deletion can be
/// made again. After that it goes on past whatever it cannot erase. It erases no file that lacks an
/// identical copy, and no table that someone has open.
std::optional<Remains> deleteCompany(CompanyRegister& companies, const std::string& code,
                                     const Waiting& waiting);

}  // namespace xud
