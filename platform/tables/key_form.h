#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/tables/row.h"

namespace xud {

/// How a tag's key is made from a row: bytes whose order is the order of the tag.
class KeyForm {
public:
    /// Nothing for an expression that is not one of the forms of `Tag`, or whose fields the table
    /// lacks. The structure must outlive the form.
    static std::optional<KeyForm> parse(std::string_view expression, const Structure& structure);

    std::size_t length() const { return length_; }
    /// The byte with which short keys are padded.
    char trail() const { return isText_ ? ' ' : '\0'; }

    std::string keyOf(const Row& row) const;
    std::string keyOf(const Value& value) const;

private:
    struct Part {
        const Column* column;
        std::size_t digits;  ///< The width of a number written as text; 0 for the field as it is.
    };

    std::vector<Part> parts_;
    std::size_t length_ = 0;
    bool isText_ = true;
    CodePage codePage_ = CodePage::windows1252;
};

}  // namespace xud
