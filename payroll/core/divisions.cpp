/*
 * Reads and changes the rows of the division table, and searches the tables that use divisions
 * before one is deleted. Each change looks for its row inside the `writeLocked` callback, so that
 * finding the row and writing it belong to one step. Failures that a user can cause come back as
 * refusals with a message, and an empty refusal means that the change was stored.
 */
#include "payroll/core/divisions.h"

#include <algorithm>

#include "payroll/core/tables.h"
#include "platform/values/text.h"

namespace xud {

using namespace pl_divi;

namespace {

RowFilter withCodeOf(const Row& division) {
    return where(No_Divi, division[No_Divi]);
}

// Turns the number of rows found into a refusal: 0 gives the not-found message, 1 or more an empty
// refusal.
Refusal unlessFound(std::size_t rows) {
    if (rows != 0) return {};
    return Message{Divisions::notFound, "Entra de datos", Icon::stop};
}

}  // namespace

Divisions::Divisions(const Folder& yearFolder, const DivisionUse& use)
    : userCode_(use.code), table_(yearFolder, layout()) {
    for (const Layout* user : use.tables) users_.emplace_back(yearFolder, *user);
}

Rows Divisions::byCode() const {
    Rows all = table_.rows();
    sortBy(all, {No_Divi});
    return all;
}

std::optional<Row> Divisions::find(std::int64_t code) const {
    return table_.first(where(No_Divi, code));
}

// Relies on the sorting of `byCode`: with the codes 1, 2 and 7 the last row gives 8. An empty
// table gives 1.
std::int64_t Divisions::nextCode() const {
    const Rows all = byCode();
    return all.empty() ? 1 : all.back()[No_Divi] + 1;
}

Refusal Divisions::add(const Row& division, const Waiting& waiting) {
    return writeLocked(table_, waiting, [&]() -> Refusal {
        if (find(division[No_Divi])) {
            return Message{"Código  ya existente ", "Entra de datos", Icon::stop};
        }
        table_.append(division);
        return {};
    });
}

SaveRefusal Divisions::modify(const Row& typed, const FilledRow& filled, const Waiting& waiting) {
    return writeLocked(table_, waiting, [&]() -> SaveRefusal {
        const std::optional<Row> now = find(typed[No_Divi]);
        if (!now) return plainly(unlessFound(0));
        // Compares three states of the division: as stored now, as the panel was filled, and as
        // typed.
        const FilledRow::Save save = filled.against(*now, typed);
        if (!save.mayStore()) {
            return storedMeanwhile("La división " + std::to_string(typed[No_Divi]) + "-" +
                                       trimmed((*now)[Nom_Divi]) + " fue modificada",
                                   "Aceptar", "Entra de datos");
        }
        // Stores `save.typed`, not `typed`, which could put old values back over those another
        // user has saved since.
        table_.update(withCodeOf(typed), [&](Row& row) { row.copyFrom(save.typed); });
        return std::nullopt;
    });
}

Refusal Divisions::remove(const Row& division, const Waiting& waiting) {
    if (isUsed(division)) {
        return Message{"ERROR!!! No debe borrar Division  ---> " + trimmed(division[Nom_Divi]) +
                           "  Por que tiene Movimiento ",
                       "Borrado de Datos", Icon::stop};
    }
    return unlessFound(
        writeLocked(table_, waiting, [&] { return table_.markDeleted(withCodeOf(division)); }));
}

bool Divisions::isUsed(const Row& division) const {
    const RowFilter naming = where(userCode_, division[No_Divi]);
    // Stops at the first table with a row that names the division.
    return std::ranges::any_of(users_,
                               [&](const Table& user) { return user.first(naming).has_value(); });
}

}  // namespace xud
