#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Unsigned integers of `width` bytes at an offset of a buffer, which must be long enough.

namespace xud {

template <class Whole = std::uint32_t>
Whole littleEndianAt(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint64_t value = 0;
    while (width-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + width]);
    return static_cast<Whole>(value);
}

inline std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, width)) value = value << 8 | byte;
    return value;
}

inline std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

inline void putLittleEndian(std::string& bytes, std::size_t offset, std::size_t width,
                            std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i, value >>= 8) {
        bytes[offset + i] = static_cast<char>(value);
    }
}

inline void putBigEndian(std::string& bytes, std::size_t offset, std::size_t width,
                         std::uint64_t value) {
    for (; width-- > 0; value >>= 8) bytes[offset + width] = static_cast<char>(value);
}

inline std::string littleEndian(std::size_t width, std::uint64_t value) {
    std::string bytes(width, '\0');
    putLittleEndian(bytes, 0, width, value);
    return bytes;
}

inline std::string bigEndian(std::size_t width, std::uint64_t value) {
    std::string bytes(width, '\0');
    putBigEndian(bytes, 0, width, value);
    return bytes;
}

/// A stored text without its padding, which other programs make of NULs as well as of blanks.
inline std::string_view withoutPadding(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.remove_suffix(1);
    return bytes;
}

}  // namespace xud
