#include "platform/tables/key_form.h"

#include <bit>

#include "platform/tables/bytes.h"

namespace xud {
namespace {

constexpr std::size_t longestKey = 240;

/// The file format orders numbers as doubles. Keys only order rows; no value is read from them.
std::string numericKey(Decimal value) {
    const auto bits = std::bit_cast<std::uint64_t>(value.nearestDouble());
    return bigEndian(8, value < 0 ? ~bits : bits | std::uint64_t{1} << 63);
}

const Column* columnNamed(const std::string& name, const Structure& structure) {
    const Column* column = structure.find(Field(name, 'C', 1));
    return column != nullptr && column->name() == name && !column->nullable ? column : nullptr;
}

}  // namespace

std::optional<KeyForm> KeyForm::parse(std::string_view expression, const Structure& structure) {
    std::string plain = upper(expression);
    std::erase(plain, ' ');

    KeyForm form;
    form.codePage_ = structure.codePage();
    const std::vector<std::string> terms = split(plain, '+');
    for (const std::string& term : terms) {
        Part part{};
        if (term.starts_with("STR(") && term.ends_with(')')) {
            // STR(field), STR(field,width) or STR(field,width,0)
            const auto arguments = split(term.substr(4, term.size() - 5), ',');
            const std::string width = arguments.size() > 1 ? arguments[1] : "10";
            part = {columnNamed(arguments[0], structure),
                    static_cast<std::size_t>(leadingNumber(width))};
            const bool whole =
                arguments.size() < 3 || (arguments.size() == 3 && arguments[2] == "0");
            if (part.column == nullptr || !part.column->isNumber() || !whole || part.digits == 0 ||
                std::to_string(part.digits) != width) {
                return std::nullopt;
            }
            form.length_ += part.digits;
        } else {
            part.column = columnNamed(term, structure);
            const char type = part.column != nullptr ? part.column->type() : '?';
            form.isText_ = type == 'C';
            const bool numeric = terms.size() == 1 && (type == 'N' || type == 'F' || type == 'D');
            if (!form.isText_ && !numeric) return std::nullopt;
            form.length_ += numeric ? 8 : static_cast<std::size_t>(part.column->width());
        }
        if (form.length_ > longestKey) return std::nullopt;
        form.parts_.push_back(part);
    }
    return form;
}

std::string KeyForm::keyOf(const Row& row) const {
    if (!isText_) return keyOf(row.value(*parts_.front().column));
    std::string key;
    for (const auto& [column, digits] : parts_) {
        if (digits == 0) {
            const std::string_view text = withoutPadding(row.stored(*column));
            key.append(text).append(static_cast<std::size_t>(column->width()) - text.size(), ' ');
            continue;
        }
        const std::string number = row.number(*column).toString(0);
        key += number.size() <= digits ? rightAligned(number, digits) : std::string(digits, '*');
    }
    return key;
}

std::string KeyForm::keyOf(const Value& value) const {
    if (const auto* date = std::get_if<Date>(&value)) return numericKey(date->julianDay());
    if (const auto* number = std::get_if<Decimal>(&value)) return numericKey(*number);
    std::string key = toCodePage(withoutPadding(std::get<std::string>(value)), codePage_);
    if (key.size() < length_) key.resize(length_, ' ');
    return key;
}

}  // namespace xud
