/*
 * Looks up, adds and deletes users, and converts their rights between a string of digits and
 * ticked rows of CN_OPCIO. Digit and row are matched by position alone, so the order of the
 * options carries the meaning. A screen takes rightsOf, keeps filledRights of those rows before
 * any edit, and gives both back to saveRights, which merges them with what is stored by then.
 */
#include "payroll/core/users.h"

#include <algorithm>

#include "common/passwords.h"
#include "payroll/core/tables.h"

namespace xud {

using namespace usuarios;
using cn_opcio::UNO_CERO;

namespace {

// The trimmed name is captured by value, so the filter may outlive the argument.
RowFilter named(const std::string& name) {
    return [name = trimmed(name)](const Row& user) {
        return equalIgnoringCase(trimmedView(user[usuario]), name);
    };
}

// Letter case counts here, so a change to "Ana" leaves a row named "ANA" alone.
RowFilter namedExactlyAs(const Row& user) {
    return
        [name = trimmed(user[usuario])](const Row& row) { return trimmed(row[usuario]) == name; };
}

/// A table from elsewhere may have narrower fields, and a hash or a rights string must not be cut.
void setWhole(Row& user, const TextField& field, const std::string& value,
              const std::string& what) {
    user.set(field, value);
    // Reading the field back shows whether the value survived whole.
    if (user[field] == value) return;
    throw Error(Error::Kind::tooWide,
                what + " no cabe en el campo " + std::string(field.name()) + " de USUARIO.");
}

/// The rows of `rights`, each ticked where the user's rights allow it.
Rows ticked(Rows rights, const Row& user) {
    const std::string binario_ = toCodePage(trimmed(user[clave1]));
    for (std::size_t k = 0; k < rights.size(); ++k) {
        // A string shorter than the list leaves the remaining rows unticked: "101" against four
        // rows gives 1, 0, 1, 0.
        rights[k].set(UNO_CERO, k < binario_.size() && binario_[k] == '1' ? 1 : 0);
    }
    return rights;
}

}  // namespace

// addUser gives number 1 to the first user of an empty table, who thus falls under this rule.
bool hasFixedRights(const Row& user) {
    return user[no_usuario] == 1;
}

bool isPermanent(const Row& user) {
    return user[no_usuario] == 1 || user[no_usuario] == 2;
}

bool isRegistered(const Table& users, const std::string& name) {
    return users.first(named(name)).has_value();
}

std::optional<Row> authenticate(const Table& users, const std::string& name,
                                const std::string& password) {
    // Hashing is slow, so it is not done while the table is being read.
    for (const Row& user : users.rows(named(name))) {
        // Several rows may answer to one name, as letter case is ignored; the first whose password
        // matches is returned.
        if (passwordMatches(password, user[clave])) return user;
    }
    return std::nullopt;
}

Refusal addUser(Table& users, const std::string& name, const std::string& password,
                const Waiting& waiting) {
    // Hashed before the lock is taken, so that other users do not wait for it.
    const std::string hash = hashedForm(password);
    return writeLocked(users, waiting, [&]() -> Refusal {
        // Read under the lock, so that the name check and the next number still hold when the row
        // is appended.
        const Rows others = users.rows();
        if (std::ranges::any_of(others, named(name))) {
            return Message{"        El usuario ya existe                 ", "Error",
                           Icon::information};
        }
        Row user = users.blankRow();
        setWhole(user, usuario, trimmed(name), "El nombre");
        setWhole(user, clave, hash, "La contraseña");
        // Counts on from the last row in table order: after 1, 2 and 5 comes 6.
        user.set(no_usuario, others.empty() ? 1 : others.back()[no_usuario] + 1);
        users.append(user);
        return {};
    });
}

Rows rightsOf(const Row& user, const Table& options) {
    return ticked(copyAs(cn_opcio::layout(), options.rows()), user);
}

std::vector<FilledRow> filledRights(const Rows& rights) {
    const auto ticks = std::make_shared<const std::vector<Field>>(std::vector<Field>{UNO_CERO});
    std::vector<FilledRow> filled;
    filled.reserve(rights.size());
    // Stored and shown are the same row here, as the screen shows the ticks unaltered.
    for (const Row& right : rights) filled.emplace_back(right, right, ticks);
    return filled;
}

void saveRights(Table& users, const Row& user, const Rows& rights,
                const std::vector<FilledRow>& filled, const Waiting& waiting) {
    writeLocked(users, waiting, [&] {
        const std::optional<Row> now = users.first(namedExactlyAs(user));
        // If the user has been deleted meanwhile, nothing is saved and no error is raised.
        if (!now) return;
        const Rows stored = ticked(rights, *now);
        std::string digits;
        for (std::size_t k = 0; k < rights.size(); ++k) {
            // Suppose a tick was 0 when the screen was filled, is still 0 there, and another user
            // has stored 1: the digit written is 1. The three lists must run in the same order,
            // and at() throws if filled is the shorter.
            const FilledRow::Save save = filled.at(k).against(stored[k], rights[k]);
            digits += save.typed[UNO_CERO] == 1 ? '1' : '0';
        }
        users.update(namedExactlyAs(user),
                     [&](Row& row) { setWhole(row, clave1, digits, "La lista de accesos"); });
    });
}

void deleteUser(Table& users, const Row& user, const Waiting& waiting) {
    writeLocked(users, waiting, [&] { users.markDeleted(namedExactlyAs(user)); });
}

}  // namespace xud
