#pragma once

#include "payroll/core/context.h"
#include "platform/values/message.h"

namespace xud {

/// Computes the aguinaldo of everyone who has a November row in `months`, replaces `result`
/// (PL_PLANAG, opened exclusively) with it, all or nothing, and then writes AGUINALDO.XLS. A month
/// without rows is a refusal, which changes nothing.
Refusal runAguinaldo(const Context& context, const Table& months, Table& result);

}  // namespace xud
