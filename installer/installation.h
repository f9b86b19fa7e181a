#pragma once

#include <functional>
#include <string>

#include "common/install_tree.h"

// Every step here can be cut off at any point and run again.

namespace xud {

/// Those whose password no screen can set.
enum class Account { admin, operador, supervisor };

/// Gives the password of an account, in the clear. It may throw.
using PasswordSource = std::function<std::string(Account)>;

/// Makes what the tree lacks: its folders, the company register, the template's tables and the
/// supervisor's password, and clears away what a run that was cut off left half written. What is
/// there stays as it is. The passwords that are needed, and no others, are asked for once the
/// place of the tree is known to take it, and before anything is written.
void completeTree(const InstallTree& install, const PasswordSource& passwordOf);

/// Gives the supervisor a new password in place of every earlier one. The tree must exist.
void renewSupervisorPassword(const InstallTree& install, const PasswordSource& passwordOf);

/// Copies the launcher from `built` into the install root, and the payroll program into the
/// template and every company-year folder. A program that is running goes on as it was.
void refreshPrograms(const InstallTree& install, const Folder& built, const std::string& launcher);

}  // namespace xud
