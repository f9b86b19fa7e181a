#include "platform/tables/scratch.h"

#include <algorithm>
#include <utility>

namespace xud {

Row rowOf(const Layout& layout, std::initializer_list<std::pair<Field, Value>> values) {
    Row row(layout);
    for (const auto& [field, value] : values) row.setValue(field, value);
    return row;
}

Rows copyAs(const Layout& layout, const Rows& rows) {
    Rows copies;
    copies.reserve(rows.size());
    for (const Row& row : rows) copies.emplace_back(layout, row);
    return copies;
}

void sortBy(Rows& rows, std::initializer_list<Field> fields) {
    std::vector<std::pair<std::vector<Value>, std::size_t>> order(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        order[i].second = i;
        for (const Field& field : fields) {
            Value& key = order[i].first.emplace_back(rows[i].value(field));
            if (auto* text = std::get_if<std::string>(&key)) *text = toCodePage(*text);
        }
    }
    std::sort(order.begin(), order.end());

    Rows sorted;
    sorted.reserve(rows.size());
    for (const auto& place : order) sorted.push_back(std::move(rows[place.second]));
    rows = std::move(sorted);
}

Decimal sumOf(const Rows& rows, const Field& field) {
    Decimal sum;
    for (const Row& row : rows) sum += row.number(field);
    return sum;
}

}  // namespace xud
