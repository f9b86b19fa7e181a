#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/tables/layout.h"
#include "platform/values/value.h"

namespace xud {

/// One row, as a value of its own: changing it changes no table.
///
/// Texts are read without their trailing blanks and are cut to the field's width when set. A number
/// is rounded to the field's decimals. `Error` is thrown for a number too wide for its field (the
/// row stays as it was), for a field that the row lacks and for stored bytes that make no sense.
class Row {
public:
    /// A row with every field empty.
    explicit Row(const Layout& layout) : Row(layout.structure()) {}
    explicit Row(std::shared_ptr<const Structure> structure);
    /// A row of that layout with the values of the fields of the same name in `source`.
    Row(const Layout& layout, const Row& source) : Row(layout) { copyFrom(source); }

    std::string operator[](const TextField& field) const { return text(columnOf(field)); }
    std::int64_t operator[](const WholeField& field) const {
        return number(columnOf(field)).whole();
    }
    Decimal operator[](const DecimalField& field) const { return number(columnOf(field)); }
    Date operator[](const DateField& field) const { return date(columnOf(field)); }
    bool operator[](const FlagField& field) const { return flag(columnOf(field)); }
    std::string operator[](const MemoField& field) const { return text(columnOf(field)); }
    std::string operator[](const PictureField& field) const { return text(columnOf(field)); }

    void set(const TextField& field, std::string_view value) { setText(columnOf(field), value); }
    void set(const WholeField& field, std::int64_t value) { setNumber(columnOf(field), value); }
    void set(const DecimalField& field, Decimal value) { setNumber(columnOf(field), value); }
    void set(const DateField& field, Date value) { setDate(columnOf(field), value); }
    void set(const FlagField& field, bool value) { setValue(field, value); }
    void set(const MemoField& field, std::string_view value) { setText(columnOf(field), value); }
    void set(const PictureField& field, std::string_view bytes) { setText(columnOf(field), bytes); }

    /// For code that is handed its fields, such as a grid or a sheet.
    Value value(const Field& field) const;
    void setValue(const Field& field, const Value& value);
    /// A numeric field of either kind.
    Decimal number(const Field& field) const { return number(columnOf(field)); }

    /// Numbers become 0, everything else empty.
    void clear(std::span<const Field> fields);
    void clear(std::initializer_list<Field> fields) { clear({fields.begin(), fields.size()}); }

    /// Takes the value of every field that has the same name in `source`; the others stay. What
    /// comes from a row that was read from a file is read on the way, so that damage is named by
    /// that file and not by the copy.
    void copyFrom(const Row& source) { copyFrom(source, Taking::checked); }
    /// Reads every number and date, so that a damaged one is found now.
    void verify() const;

    bool has(const Field& field) const { return structure_->find(field) != nullptr; }
    /// Those of the row's layout, in its order.
    std::vector<Field> fields() const {
        return {structure_->columns().begin(), structure_->columns().end()};
    }
    /// The place of the row in the table from which it was read, from 1; 0 for a row made anew.
    std::uint32_t position() const { return position_; }

    /// Whether both have the same shape and content.
    friend bool operator==(const Row& a, const Row& b);

private:
    friend class KeyForm;
    friend class RowStore;
    // A row that a table writes takes what it is given unread: that table then holds any damage,
    // and names it.
    friend class Table;

    enum class Taking { checked, asStored };
    void copyFrom(const Row& source, Taking taking);

    const Column& columnOf(const Field& field) const { return structure_->columnOf(field); }
    bool isNull(const Column& column) const;
    std::string_view stored(const Column& column) const;
    /// Empties the field and returns its bytes, to be written.
    char* overwrite(const Column& column);
    void copyField(const Column& to, const Row& source, const Column& from, bool checking);
    /// Throws if the stored bytes of the field make no sense.
    void check(const Column& column) const;
    [[noreturn]] void unreadable(const Column& column) const;

    std::string text(const Column& column) const;
    Decimal number(const Column& column) const;
    Date date(const Column& column) const;
    bool flag(const Column& column) const;
    void setText(const Column& column, std::string_view value);
    void setNumber(const Column& column, Decimal value);
    void setDate(const Column& column, Date value);

    std::shared_ptr<const Structure> structure_;
    std::string bytes_;
    std::vector<std::string> memos_;
    std::uint32_t position_ = 0;
};

}  // namespace xud
