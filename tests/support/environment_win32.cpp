#include "tests/support/environment.h"

#include <cstdlib>

#include "platform/system/console.h"

namespace xud {

// An empty value takes the variable away.
void ScopedVariable::set(const std::string& name, const std::optional<std::string>& value) {
    _putenv_s(name.c_str(), value ? value->c_str() : "");
}

std::string searchPathLedBy(const Path& folder) {
    return toText(folder) + ';' + environmentValue("PATH").value_or("");
}

}  // namespace xud
