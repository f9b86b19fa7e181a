#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/tables/table.h"

// Procedures offered to every screen of the payroll program.

namespace xud {

/// A wait window in the middle of the main window. It waits for a key, a click or a time-out other
/// than 0, and returns the key's text. `options`, in any letter case: "NOWAIT" returns at once and
/// leaves the window until the next key or click; "NOCLEAR" leaves it until it is cleared.
std::string WaitWindowsCentrado(const std::string& text = {}, const std::string& options = {},
                                std::chrono::milliseconds timeOut = {});

/// Chooses the icon and the title. An error has nothing to answer but Aceptar.
enum class QuestionKind { question = 1, error, warning, information };

/// Sí or No, with Sí as the default. False only for No.
bool PreguntaSiNo(const std::string& text = {}, QuestionKind kind = QuestionKind::question);

/// The lock of one row, or of the whole table; nothing once the retries have failed too. Each retry
/// comes after a tenth of a second, which a key cuts short.
std::optional<RowLock> RBLOQUEA(Table& table, const Row& row, int retries);
std::optional<TableLock> FBLOQUEA(Table& table, int retries);

}  // namespace xud
