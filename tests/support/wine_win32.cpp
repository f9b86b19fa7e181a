#include <windows.h>

#include "tests/support/wine.h"

namespace xud {
namespace {

/// Wine's own calls, which Windows lacks.
template <class Call>
Call wineCall(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32"), name);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the system gives no type
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

std::optional<std::string> hostPathOf(const Path& path) {
    const auto toHost = wineCall<char*(CDECL*)(const wchar_t*)>("wine_get_unix_file_name");
    char* const name = toHost != nullptr ? toHost(path.c_str()) : nullptr;
    if (name == nullptr) return std::nullopt;
    std::string text = name;
    HeapFree(GetProcessHeap(), 0, name);
    return text;
}

std::optional<Path> pathOfHost(const std::string& hostPath) {
    const auto fromHost = wineCall<wchar_t*(CDECL*)(const char*)>("wine_get_dos_file_name");
    wchar_t* const name = fromHost != nullptr ? fromHost(hostPath.c_str()) : nullptr;
    if (name == nullptr) return std::nullopt;
    Path path = name;
    HeapFree(GetProcessHeap(), 0, name);
    if (!std::filesystem::exists(path)) return std::nullopt;
    return path;
}

}  // namespace xud
