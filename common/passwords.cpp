#include "common/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "platform/values/text.h"

namespace xud {
namespace {

constexpr auto supervisorFile = "SUPERVISOR.KEY";

std::string normal(std::string_view password) {
    return upper(trimmedView(password));
}

/// A scrambled password is no longer than the password, so it is never taken for a hash.
bool isHashed(std::string_view stored) {
    return stored.size() > std::size_t{4} * longestPassword && stored.starts_with("$argon2");
}

void requireHashing(bool works) {
    if (!works) throw Error(Error::Kind::system, "No se pudo cifrar la contraseña.");
}

}  // namespace

std::string hashedForm(std::string_view password) {
    const std::string text = normal(password);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    requireHashing(sodium_init() >= 0 &&
                   crypto_pwhash_str_alg(
                       hash.data(), text.data(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                       crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) == 0);
    return hash.data();
}

std::string scrambledForm(std::string_view password) {
    std::string bytes = toCodePage(normal(password));
    const int n = static_cast<int>(bytes.size());
    for (int m = 1; m <= n; ++m) {
        const int sign = (n - m + 1) % 2 == 0 ? 1 : -1;
        const int code = static_cast<unsigned char>(bytes[m - 1]) + n + sign * (n + 1 - 2 * m);
        if (code > 0xFF) return {};  // no stored value can be this password
        bytes[m - 1] = static_cast<char>(code);
    }
    return fromCodePage(bytes);
}

bool passwordMatches(std::string_view typed, std::string_view stored) {
    const std::string form = trimmed(stored);
    if (!isHashed(form)) return !form.empty() && form == scrambledForm(typed);
    const std::string text = normal(typed);
    requireHashing(sodium_init() >= 0);
    return crypto_pwhash_str_verify(form.c_str(), text.data(), text.size()) == 0;
}

bool hasSupervisorPassword(const InstallTree& install) {
    return install.root().hasFile(supervisorFile);
}

void setSupervisorPassword(const InstallTree& install, std::string_view password) {
    install.root().write(supervisorFile, hashedForm(password) + '\n');
}

bool isSupervisorPassword(const InstallTree& install, std::string_view typed) {
    if (!hasSupervisorPassword(install)) return false;
    std::string lines = install.root().read(supervisorFile);
    std::erase(lines, '\r');
    return std::ranges::any_of(split(lines, '\n'), [&](const std::string& line) {
        return isHashed(line) && passwordMatches(typed, line);
    });
}

}  // namespace xud
