#pragma once

#include <initializer_list>
#include <vector>

#include "platform/tables/row.h"

// A scratch table is a screen's private working copy. It lives in memory: it costs no file, no
// lock and no name, no other user can meet it, and it is gone however its owner ends.

namespace xud {

using Rows = std::vector<Row>;

/// A row with these values and every other field empty: `rowOf(layout, {{NUMERO, 7}, {SEXO, "F"}})`
Row rowOf(const Layout& layout, std::initializer_list<std::pair<Field, Value>> values);

/// The rows in another layout, copied by field name.
Rows copyAs(const Layout& layout, const Rows& rows);

/// Ascending by each field in turn; rows that tie keep their order. Texts go by their Windows-1252
/// bytes, as in a tag.
void sortBy(Rows& rows, std::initializer_list<Field> fields);

Decimal sumOf(const Rows& rows, const Field& field);

}  // namespace xud
