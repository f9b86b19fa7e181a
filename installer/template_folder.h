#pragma once

#include <string>

#include "platform/system/folder.h"

namespace xud {

/// The passwords of the two users that every company starts with, in their stored form.
struct FirstUsers {
    std::string admin;
    std::string operador;
};

/// Makes every table of a company-year folder, with its tags and the rows that the system ships,
/// in place of any that is there.
void writeTemplateTables(const Folder& folder, const FirstUsers& users);

}  // namespace xud
