#include "tests/support/environment.h"

#include "platform/system/console.h"

namespace xud {

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), earlier_(environmentValue(name_)) {
    set(name_, value);
}

ScopedVariable::~ScopedVariable() {
    set(name_, earlier_);
}

}  // namespace xud
