#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tables/field.h"
#include "platform/values/text.h"

namespace xud {

/// A field as it lies in the rows of one table.
struct Column : Field {
    explicit Column(const Field& field, bool mayBeNull = false)
        : Field(field), nullable(mayBeNull) {}

    bool isMemo() const { return type() == 'M' || type() == 'G'; }
    bool isNumber() const;
    bool isDate() const { return type() == 'D' || type() == 'T'; }

    bool nullable;
    std::size_t offset = 0;   ///< Within the row, whose byte 0 is the deletion mark.
    std::size_t nullBit = 0;  ///< Counted from the start of the row; 0 for none.
    std::size_t memo = 0;     ///< Which of the row's memos this is.
};

/// The shape of the rows of one table.
class Structure {
public:
    /// `source` names the table in errors. The places of the columns are worked out here.
    Structure(std::string source, CodePage codePage, std::vector<Column> columns);

    const std::string& source() const { return source_; }
    CodePage codePage() const { return codePage_; }
    const std::vector<Column>& columns() const { return columns_; }
    std::size_t memoCount() const { return memoCount_; }
    const std::string& blankRow() const { return blankRow_; }
    std::size_t rowLength() const { return blankRow_.size(); }

    /// The column with the field's name, or null.
    const Column* find(const Field& field) const;
    /// The same, but a missing one throws `Error`.
    const Column& columnOf(const Field& field) const;

    /// Whether the bytes of a row mean the same in both.
    bool sameShapeAs(const Structure& other) const {
        return this == &other || shape_ == other.shape_;
    }

private:
    std::size_t slotOf(const Field& field) const;

    std::string source_;
    CodePage codePage_;
    std::vector<Column> columns_;
    std::vector<std::uint16_t> slots_;  // an open hash of the names: a column's place plus one
    std::string blankRow_;
    std::size_t memoCount_ = 0;
    std::string shape_;
};

}  // namespace xud
