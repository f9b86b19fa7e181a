/*
 * Turns the head of a .DBF file into a checked TableHeader and writes its changing parts back.
 * Reading takes the fixed 32 bytes and, only the first time, the field descriptors, whose widths
 * must add up to the declared row length; the row count is held against the file's size on each
 * read. Writing changes the date, the count and the index flag, then puts the end mark after the
 * last row. A new table is written and read back through the same checks.
 */
#include "platform/tables/table_header.h"

#include "platform/system/clock.h"
#include "platform/tables/bytes.h"

namespace xud {
namespace {

constexpr std::size_t fixedLength = 32;
constexpr std::size_t descriptorLength = 32;
constexpr std::size_t databaseNameLength = 263;
constexpr std::size_t flagsOffset = 28;
constexpr std::size_t codePageOffset = 29;
constexpr std::uint8_t indexFlag = 0x01;
constexpr std::uint8_t memoFlag = 0x02;
constexpr std::uint8_t nullableFlag = 0x02;
constexpr char ourVersion = 0x30;
constexpr char windows1252Mark = 0x03;
constexpr char descriptorsEnd = 0x0D;
constexpr std::string_view endMark = "\x1A";

bool hasFieldFlags(std::uint8_t version) {
    return version >= 0x30 && version <= 0x32;
}

CodePage codePageOf(std::uint8_t mark) {
    return mark == 0x01   ? CodePage::dos437
           : mark == 0x02 ? CodePage::dos850
                          : CodePage::windows1252;
}

std::shared_ptr<const Structure> structureOf(std::string_view header, const Path& path) {
    const std::uint8_t version = byteAt(header, 0);
    if (version != 0x03 && version != 0xF5 && !hasFieldFlags(version)) {
        throw fileDamaged(path, "no es una tabla");
    }
    // The terminator of the descriptors cannot be relied on; their widths must fill the row.
    const std::size_t rowLength = littleEndianAt(header, 10, 2);
    std::vector<Column> columns;
    // Each row begins with one byte for its deletion mark, so columns of widths 10 and 4 fill a
    // row of 15.
    std::size_t filled = 1;
    for (std::size_t at = fixedLength; filled < rowLength && at + descriptorLength <= header.size();
         at += descriptorLength) {
        const std::string_view descriptor = header.substr(at, descriptorLength);
        const std::string_view name = descriptor.substr(0, descriptor.find('\0'));
        const std::uint8_t width = byteAt(descriptor, 16);
        // Leaving early means that the widths still fall short of the row, so the check after the
        // loop throws. The same goes for a memo column of an odd width, whose bytes are not added.
        if (descriptor.front() == descriptorsEnd || name.empty() || width == 0) break;
        columns.emplace_back(Field(name, descriptor[11], width, byteAt(descriptor, 17)),
                             hasFieldFlags(version) && (descriptor[18] & nullableFlag) != 0);
        if (columns.back().isMemo() && width != 4 && width != 10) break;
        filled += width;
    }
    if (columns.empty() || filled != rowLength) {
        throw fileDamaged(path, "la descripción de sus campos no es válida");
    }
    return std::make_shared<Structure>(toText(path), codePageOf(byteAt(header, codePageOffset)),
                                       std::move(columns));
}

}  // namespace

void TableHeader::read(StagedFile& file) {
    const std::string fixed = file.read(0, fixedLength);
    if (!structure) {
        length = littleEndianAt(fixed, 8, 2);
        if (length < fixedLength) throw fileDamaged(file.path(), "no es una tabla");
        structure = structureOf(file.read(0, length), file.path());
    }
    rowCount = littleEndianAt(fixed, 4, 4);
    hasIndex = (fixed[flagsOffset] & indexFlag) != 0;

    // The offset just past the last row: with a length of 360 and 2 rows of 15 bytes, 360 + 2 * 15
    // = 390. The count is widened first, since adding one could wrap in 32 bits.
    const std::uint64_t end = offsetOf(std::uint64_t{rowCount} + 1);
    if (end > file.size()) throw fileDamaged(file.path(), "está incompleto");
    // Rows beyond the count, with no end mark before them, would be lost to the next append.
    if (file.size() - end >= structure->rowLength() && file.read(end, 1) != endMark) {
        throw fileDamaged(file.path(), "tiene más registros de los que declara");
    }
}

void TableHeader::write(StagedFile& file) const {
    // Starts from the bytes already there, so that the version, the lengths, the code page and the
    // other flags survive.
    std::string fixed = file.read(0, fixedLength);
    const Date date = today();
    fixed[1] = static_cast<char>(date.year() - 1900);
    fixed[2] = static_cast<char>(date.month());
    fixed[3] = static_cast<char>(date.day());
    putLittleEndian(fixed, 4, 4, rowCount);
    fixed[flagsOffset] =
        static_cast<char>((fixed[flagsOffset] & ~indexFlag) | (hasIndex ? indexFlag : 0));
    file.write(0, fixed);

    const std::uint64_t end = offsetOf(std::uint64_t{rowCount} + 1);
    file.write(end, endMark);
    // Drops whatever lies beyond the mark, such as rows past a lowered count.
    file.resize(end + endMark.size());
}

TableHeader TableHeader::create(StagedFile& file, const Structure& structure) {
    std::string header(fixedLength, '\0');
    for (const Column& column : structure.columns()) {
        std::string descriptor(descriptorLength, '\0');
        column.name().copy(descriptor.data(), Field::maxNameLength);
        descriptor[11] = column.type();
        putLittleEndian(descriptor, 12, 4, column.offset);
        descriptor[16] = static_cast<char>(column.width());
        descriptor[17] = static_cast<char>(column.decimals());
        header += descriptor;
    }
    header += descriptorsEnd;
    header.append(databaseNameLength, '\0');
    header[0] = ourVersion;
    // Taken only now that everything is appended: two columns give 32 + 2 * 32 + 1 + 263 = 360
    // bytes, which is where the first row will start.
    putLittleEndian(header, 8, 2, header.size());
    putLittleEndian(header, 10, 2, structure.rowLength());
    header[flagsOffset] = structure.memoCount() == 0 ? char{} : char{memoFlag};
    header[codePageOffset] = windows1252Mark;

    file.resize(0);
    file.write(0, header);
    TableHeader created;
    // Passes without an end mark, since the file ends exactly where the first row would begin;
    // write() adds the mark.
    created.read(file);
    return created;
}

}  // namespace xud
