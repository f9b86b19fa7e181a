#pragma once

#include "platform/tables/row.h"

// Lists, sheets and files read identity fields that only imported rows have filled. These rules
// fill them in a working copy of a payroll record; nothing is ever written back.

namespace xud {

/// The leading digits of `CNTDOCIDEN`; `CI` where there are none, or more than `CI` can hold.
std::int64_t identityNumberOf(const Row& employee);

/// `CI` as above; `TIPO_DOC` and `NO_TIPODOC` from `TDOCIDEN`. Where the newer field gives nothing,
/// the older one stands.
void fillIdentityDocument(Row& employee);

/// Moves the first of the given names from `NOMBRES` into `PRIMER_NOM`.
void splitGivenNames(Row& employee);

}  // namespace xud
