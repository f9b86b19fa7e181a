#include "payroll/core/screens/procedures.h"

#include <array>

#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace std::chrono_literals;

template <class TryLock>
auto withRetries(int retries, TryLock tryLock) {
    for (;; --retries) {
        auto lock = tryLock();
        if (lock || retries <= 0) return lock;
        pauseUnlessKey(100ms);
    }
}

}  // namespace

std::string WaitWindowsCentrado(const std::string& text, const std::string& options,
                                std::chrono::milliseconds timeOut) {
    const std::string shown = isBlank(text) ? "Presione una tecla para continuar..." : text;
    const auto has = [&](const char* option) {
        return upper(options).find(option) != std::string::npos;
    };
    const WaitPlace centre = WaitPlace::centre();

    showWaitWindow(shown, centre);
    std::string key;
    if (!has("NOWA")) {
        key = noticeUntilKey(shown, centre, timeOut == 0ms ? std::nullopt : std::optional(timeOut));
        if (has("NOCL")) showWaitWindow(shown, centre);
    } else if (!has("NOCL")) {
        notice(shown, centre);
    }
    return key;
}

bool PreguntaSiNo(const std::string& text, QuestionKind kind) {
    // In the order of `QuestionKind`.
    constexpr std::array<std::pair<const char*, Icon>, 4> looks = {{
        {"Pregunta...", Icon::question},
        {"¡¡ ERROR !!", Icon::stop},
        {"¡Advertencia!...", Icon::exclamation},
        {"Información...", Icon::information},
    }};
    const auto& [title, icon] = looks.at(static_cast<std::size_t>(kind) - 1);
    const Message message{isBlank(text) ? "¿Está seguro?" : text, title, icon};
    if (kind != QuestionKind::error) {
        return choose(message, {Answer::yes, Answer::no}, Answer::yes) == Answer::yes;
    }
    tell(message);
    return true;
}

std::optional<RowLock> RBLOQUEA(Table& table, const Row& row, int retries) {
    return withRetries(retries, [&] { return table.tryLockRow(row.position()); });
}

std::optional<TableLock> FBLOQUEA(Table& table, int retries) {
    return withRetries(retries, [&] { return table.tryLock(); });
}

}  // namespace xud
