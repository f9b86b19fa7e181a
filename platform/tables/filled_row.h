#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/tables/row.h"
#include "platform/values/message.h"

namespace xud {

/// A row as a screen filled its boxes from it, kept until the screen saves them: as the table held
/// it then, and as the screen showed it, which may differ where the screen sets a box itself.
/// Several users may have one row on their screens at once; against what was filled, a save tells
/// what its user has changed since and what another has stored meanwhile, so that it writes only
/// the former and never undoes the latter.
///
/// The screen's rows, `shown` and the `typed` of a save, may have a layout of their own: the fields
/// compared are the screen's, found by name in the table's rows.
class FilledRow {
public:
    using Fields = std::shared_ptr<const std::vector<Field>>;

    /// Compares every field of `shown`.
    FilledRow(const Row& stored, const Row& shown);
    /// Compares `fields`, which rows of one grid share.
    FilledRow(const Row& stored, const Row& shown, Fields fields);

    /// What a save may store, against the row as stored now.
    struct Save {
        /// The screen's row to store: what its user changed, and the rest as stored now. A field
        /// that both changed holds what is stored, so that the screen can show it.
        Row typed;
        /// Changed on the screen, and stored otherwise meanwhile: then nothing may be stored.
        std::vector<Field> contested;

        bool mayStore() const { return contested.empty(); }
    };

    /// `now` must be read under the lock of the save; `typed` is the screen's row as it stands.
    Save against(const Row& now, const Row& typed) const;
    /// Whether another user has stored a field of the screen's since it was filled. What the screen
    /// showed of its own is no change of theirs: another user's save may store it too.
    bool isStoredElsewhere(const Row& now) const;

private:
    bool isStoredElsewhere(const Value& now, std::size_t field) const;

    Fields fields_;
    std::vector<Value> stored_;  // of each field, in the order of `fields_`
    std::vector<Value> shown_;
};

/// The same for the rows of a grid, each known by a whole number of its own, such as a code.
class FilledRows {
public:
    FilledRows(WholeField key, std::vector<Field> fields)
        : key_(key), fields_(std::make_shared<const std::vector<Field>>(std::move(fields))) {}

    /// `shown` is the grid's row that was filled from `stored`.
    void fill(const Row& stored, const Row& shown);
    /// Null for a row that the grid was not filled with.
    const FilledRow* find(std::int64_t key) const;

private:
    WholeField key_;
    FilledRow::Fields fields_;
    std::unordered_map<std::int64_t, FilledRow> filled_;
};

/// Why a save of what a screen filled stored nothing.
struct Unsaved {
    Message message;
    /// Another user has stored meanwhile what the save would undo, or what one of its checks
    /// depends on: the screen must show now what is stored, so that the next press stores.
    bool fillAnew = false;
};

/// Nothing when the save stored.
using SaveRefusal = std::optional<Unsaved>;

/// A refusal that has nothing to do with what others stored.
inline SaveRefusal plainly(Refusal refusal) {
    if (!refusal) return std::nullopt;
    return Unsaved{std::move(*refusal)};
}

/// The refusal of a save that would undo what another user stored meanwhile. `changed` says what,
/// with its verb, as "El empleado 2-ARCE fue modificado". Nothing was stored, and the screen shows
/// now what is, so that pressing `press` again stores what is then typed.
Message changedMeanwhile(const std::string& changed, const std::string& press,
                         const std::string& title);
/// The same as the refusal of a save, which the screen fills anew.
inline Unsaved storedMeanwhile(const std::string& changed, const std::string& press,
                               const std::string& title) {
    return {changedMeanwhile(changed, press, title), true};
}

}  // namespace xud
