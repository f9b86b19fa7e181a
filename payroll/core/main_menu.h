#pragma once

#include <string>
#include <vector>

namespace xud {

/// A bar of a popup. Its number is its place, from 1, with the separators counted.
struct MenuBar {
    std::string prompt;  ///< Empty for a separator.
    std::string picture;
    std::string opens;  ///< The name of a popup or of a screen; empty for no action.
};

struct Popup {
    std::string name;
    std::vector<MenuBar> bars;
};

/// The popups of the payroll menu; the first hangs from its pad.
const std::vector<Popup>& payrollPopups();
/// Null when no popup has that name, in any letter case.
const Popup* popupNamed(const std::string& name);

}  // namespace xud
