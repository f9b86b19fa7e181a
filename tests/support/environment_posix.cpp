#include "tests/support/environment.h"

#include <cstdlib>

#include "platform/system/console.h"

namespace xud {

void ScopedVariable::set(const std::string& name, const std::optional<std::string>& value) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

std::string searchPathLedBy(const Path& folder) {
    return toText(folder) + ':' + environmentValue("PATH").value_or("");
}

}  // namespace xud
