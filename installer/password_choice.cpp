/*
 * Settles one account's password from three sources in a fixed order: the environment, a person at
 * the terminal, and a random draw when there is no terminal. A given and a typed password meet the
 * same check, but a bad one in the environment throws, while a bad one at the terminal only brings
 * the question back.
 */
#include "installer/password_choice.h"

#include <iostream>
#include <random>

#include "common/passwords.h"
#include "platform/system/console.h"
#include "platform/values/text.h"

namespace xud {
namespace {

struct Holder {
    const char* variable;
    const char* called;
};

/// In the order of `Account`.
constexpr Holder holders[] = {
    {"XUDVOQV_ADMIN_PASSWORD", "del usuario ADMIN"},
    {"XUDVOQV_OPERADOR_PASSWORD", "del usuario OPERADOR"},
    {"XUDVOQV_SUPERVISOR_PASSWORD", "del supervisor"},
};

/// Why no password box could ever take this password.
std::optional<std::string> faultOf(const std::string& password) {
    if (isBlank(password)) return "La contraseña no puede estar vacía.";
    if (!isStorable(password)) return "La contraseña tiene caracteres que no se admiten.";
    if (lengthOf(trimmedView(password)) > longestPassword) {
        return "La contraseña no puede tener más de " + std::to_string(longestPassword) +
               " caracteres.";
    }
    return std::nullopt;
}

std::string answerTo(const std::string& prompt) {
    if (auto answer = askUnseen(prompt)) return *answer;
    throw Error(Error::Kind::invalid, "No se ingresó ninguna contraseña.");
}

// Faults and mismatches both start again from the first prompt. The way out without a password is
// the throw in `answerTo`, when the terminal gives no answer.
std::string typedPassword(const std::string& prompt) {
    for (;;) {
        std::string password = answerTo(prompt);
        if (const auto fault = faultOf(password)) {
            std::cerr << *fault << '\n';
        } else if (answerTo("Repítala: ") != password) {
            std::cerr << "Las dos contraseñas no coinciden.\n";
        } else {
            return password;
        }
    }
}

std::string randomPassword() {
    // Nothing that is read as something else: no 0, O, 1 or I.
    constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::random_device random;
    std::string password(longestPassword, ' ');
    // The 32 characters of the alphabet divide the range of a 32-bit draw evenly, so the remainder
    // favours none of them.
    for (char& c : password) c = alphabet[random() % alphabet.size()];
    return password;
}

}  // namespace

std::string choosePassword(Account account) {
    // The enumerator is the index: `Account::supervisor`, 2, picks the third holder. A change in
    // the order of one list has to be made in the other.
    const auto [variable, called] = holders[static_cast<int>(account)];
    if (const auto given = environmentValue(variable)) {
        if (const auto fault = faultOf(*given)) {
            throw Error(Error::Kind::invalid, variable + (": " + *fault));
        }
        return *given;
    }
    const std::string label = std::string("Contraseña ") + called;
    if (hasTerminal()) return typedPassword(label + ": ");

    // Shown before it is stored, so that no installation is left with one that nobody has seen.
    std::string password = randomPassword();
    // `std::endl` flushes, so a failed write shows in the stream's state here, before the password
    // is returned.
    if (!(std::cout << label << " (anótela, no se mostrará otra vez): " << password << std::endl)) {
        throw Error(Error::Kind::system, "No se pudo mostrar la contraseña.");
    }
    return password;
}

}  // namespace xud
