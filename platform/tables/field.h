#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xud {

/// A field as a table declares it. Rows find it by name, in any letter case, so one declaration
/// serves every table that has a field of that name, wherever it lies and however wide it is.
class Field {
public:
    static constexpr std::size_t maxNameLength = 10;

    constexpr Field(std::string_view name, char type, int width, int decimals = 0)
        : type_(type), width_(width), decimals_(decimals) {
        for (std::size_t i = 0; i < name.size() && i < maxNameLength; ++i) {
            const char c = name[i];
            name_[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            // Six bits tell apart every character that a field name may have.
            key_ = key_ << 6 | static_cast<std::uint64_t>((name_[i] - ' ') & 0x3F);
        }
    }

    /// In capitals.
    constexpr std::string_view name() const { return name_.data(); }
    /// The name packed into one number.
    constexpr std::uint64_t key() const { return key_; }
    /// The letter of the file format.
    constexpr char type() const { return type_; }
    /// In characters; the sign and the point of a number count.
    constexpr int width() const { return width_; }
    constexpr int decimals() const { return decimals_; }

private:
    std::array<char, maxNameLength + 1> name_{};
    std::uint64_t key_ = 0;
    char type_;
    int width_;
    int decimals_;
};

struct TextField : Field {
    constexpr TextField(std::string_view name, int width) : Field(name, 'C', width) {}
};

struct WholeField : Field {
    constexpr WholeField(std::string_view name, int width) : Field(name, 'N', width) {}
};

struct DecimalField : Field {
    constexpr DecimalField(std::string_view name, int width, int decimals)
        : Field(name, 'N', width, decimals) {}
};

/// An amount of up to 999,999,999.99.
struct MoneyField : DecimalField {
    constexpr explicit MoneyField(std::string_view name) : DecimalField(name, 12, 2) {}
};

struct DateField : Field {
    constexpr explicit DateField(std::string_view name) : Field(name, 'D', 8) {}
};

struct FlagField : Field {
    constexpr explicit FlagField(std::string_view name) : Field(name, 'L', 1) {}
};

/// A text of any length, kept in the table's memo file.
struct MemoField : Field {
    constexpr explicit MemoField(std::string_view name) : Field(name, 'M', 4) {}
};

/// Bytes of any length, kept in the table's memo file.
struct PictureField : Field {
    constexpr explicit PictureField(std::string_view name) : Field(name, 'G', 4) {}
};

}  // namespace xud
