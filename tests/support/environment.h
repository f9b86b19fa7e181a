#pragma once

#include <optional>
#include <string>

#include "platform/system/file_system.h"

namespace xud {

/// Gives a variable of this process's environment a value, or takes it away, for as long as the
/// object lives; then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    static void set(const std::string& name, const std::optional<std::string>& value);

    std::string name_;
    std::optional<std::string> earlier_;
};

/// The search path of this process with the folder put first.
std::string searchPathLedBy(const Path& folder);

}  // namespace xud
