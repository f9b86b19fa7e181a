#include "common/held_tables.h"

#include <algorithm>

namespace xud {

HeldTables::HeldTables(const Folder& folder, const Waiting& waiting) {
    while (!tryHoldAll(folder)) {
        // Whoever has the lock may be waiting for one of ours.
        holds_.clear();
        waiting();
    }
    files_ = folder.files();
    for (const std::string& leftover : leftoversIn(folder)) std::erase(files_, leftover);
}

bool HeldTables::tryHoldAll(const Folder& folder) {
    return std::ranges::all_of(tablesIn(folder), [&](const std::string& table) {
        std::optional<TableHold> hold = TableHold::tryTake(folder, table);
        if (hold) holds_.push_back(std::move(*hold));
        return hold.has_value();
    });
}

std::vector<std::string> tablesIn(const Folder& folder) {
    std::vector<std::string> names = folder.files("*.DBF");
    for (std::string& name : names) name.erase(name.rfind('.'));
    return names;
}

std::vector<std::string> leftoversIn(const Folder& folder) {
    std::vector<std::string> names = folder.files("*.JNL");
    for (std::string& passing : folder.files("_*.TMP")) names.push_back(std::move(passing));
    return names;
}

}  // namespace xud
