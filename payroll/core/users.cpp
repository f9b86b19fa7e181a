#include "payroll/core/users.h"

#include <algorithm>

#include "common/passwords.h"
#include "payroll/core/tables.h"

namespace xud {

using namespace usuarios;

namespace {

RowFilter named(const std::string& name) {
    return [name = trimmed(name)](const Row& user) {
        return equalIgnoringCase(trimmedView(user[usuario]), name);
    };
}

}  // namespace

Refusal addUser(Table& users, const std::string& name, const std::string& password,
                const Waiting& waiting) {
    Row user = users.blankRow();
    user.set(usuario, trimmed(name));
    const std::string hash = hashedForm(password);
    user.set(clave, hash);
    if (user[clave] != hash) {
        throw Error(Error::Kind::tooWide, "La contraseña no cabe en el campo CLAVE de USUARIO.");
    }
    return writeLocked(users, waiting, [&]() -> Refusal {
        const Rows others = users.rows();
        if (std::ranges::any_of(others, named(name))) {
            return Message{"        El usuario ya existe                 ", "Error",
                           Icon::information};
        }
        user.set(no_usuario, others.empty() ? 1 : others.back()[no_usuario] + 1);
        users.append(user);
        return {};
    });
}

}  // namespace xud
