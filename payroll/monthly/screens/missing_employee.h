#pragma once

#include "platform/forms/wait_window.h"
#include "platform/values/text.h"

namespace xud {

/// For an employee whom another user has added since the grid was filled. Waits for a key.
inline void noticeMissingEmployee(std::int64_t code) {
    noticeUntilKey("CODIGO :  " + rightAligned(std::to_string(code), 10) +
                   "   NO FUE ENCONTRADO... Presione una Tecla para Continuar ");
}

}  // namespace xud
