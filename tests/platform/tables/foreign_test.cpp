// Tables as other programs write them, put together here byte by byte.

#include "platform/tables/bytes.h"
#include "tests/platform/tables/index_check.h"
#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"
#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::Pair;

std::string padded(std::string bytes, std::size_t length, char filler = '\0') {
    bytes.resize(length, filler);
    return bytes;
}

struct Descriptor {
    std::string name;
    char type;
    char width;
    char decimals = 0;
    char flags = 0;
};

struct ForeignTable {
    char version;
    char codePage;
    std::vector<Descriptor> fields;
    std::vector<std::string> rows;
    // Version 0x30 has 263 more bytes between the mark that ends the descriptors and the first
    // row. This default reads version, which is declared, and so set, before it.
    std::string afterFields = version == 0x30 ? padded("\r", 264) : "\r";
    char flags = 0;

    /// With junk wherever junk may be, and without an end mark.
    std::string bytes() const {
        std::string descriptors;
        for (const Descriptor& field : fields) {
            descriptors += padded(field.name + '\0', 11, 'x') + field.type + "junk" + field.width +
                           field.decimals + padded({field.flags}, 14);
        }
        descriptors += afterFields;
        // The row length comes from the first row, so there must be at least one row and all must
        // be equally long, deletion mark included.
        std::string file = padded(version + "\x18\x01\x01"s + littleEndian(4, rows.size()) +
                                      littleEndian(2, 32 + descriptors.size()) +
                                      littleEndian(2, rows.front().size()),
                                  28) +
                           padded({flags, codePage}, 4) + descriptors;
        for (const std::string& row : rows) file += row;
        return file;
    }
};

/// Blocks of 64 bytes, with one text in block 8. The file ends in the middle of that block.
std::string memoFileWith(const std::string& text) {
    // With 64 as the block size, block 8 starts at byte 512, right after this header. Of its 64
    // bytes only 8 and the text are written.
    return padded(bigEndian(4, 9) + bigEndian(4, 64), 512) + bigEndian(4, 1) +
           bigEndian(4, text.size()) + text;
}

TEST(ForeignTable, IsReadAndWrittenInItsOwnVersionAndCodePage) {
    struct Dialect {
        char version;
        char codePage;
        std::string pena;
        std::string afterFields;
        std::string memoPointer;
    };
    // Ñ is 0xD1 in the Windows code page and 0xA5 in the DOS ones. The A after it is written \x41
    // because a plain A would be read as one more digit of the escape. The pointer to memo block 8
    // is ten characters of text in version 0xF5 and a four-byte number in 0x30.
    const Dialect dialects[] = {
        {'\x03', '\x00', "PE\xD1\x41", "\r\0"s, ""},
        {'\x03', '\x01', "PE\xA5\x41", "\r", ""},
        {'\xF5', '\x02', "PE\xA5\x41", "\r", "         8"},
        {'\x30', '\x57', "PE\xD1\x41", padded("\r", 264), littleEndian(4, 8)},
    };
    for (const auto& [version, codePage, pena, afterFields, memoPointer] : dialects) {
        SCOPED_TRACE(static_cast<int>(codePage));
        const bool hasMemo = !memoPointer.empty();
        // Row 2 carries the deletion mark and must not show up. Row 3 has NUL bytes for its whole
        // BASICO, which must read as 0.
        ForeignTable file{
            version,
            codePage,
            {{"basico", 'N', 9, 3}, {"Nombre", 'C', 6}, {"NUMERO", 'F', 3}},
            {"  1234.565" + padded(pena, 6) + "  7" + memoPointer,
             "*    1.000BORRAR  8" + memoPointer, padded(" ", 10) + "ARCE    9" + memoPointer},
            afterFields};
        const TempFolder folder;
        if (hasMemo) {
            file.fields.push_back({"NOTA", 'M', static_cast<char>(memoPointer.size())});
            folder.write("People.Fpt", memoFileWith(pena));
        }
        folder.write("people.dbf", file.bytes());

        Table table(folder, people);
        const Rows rows = copyAs(people, table.rowsBy("nombre"));
        ASSERT_THAT(namesOf(rows), ElementsAre("ARCE", "PEÑA"));
        EXPECT_EQ(rows[0][BASICO], 0);
        EXPECT_EQ(rows[1][BASICO], 1234.57_dec);
        EXPECT_EQ(rows[1][NOTA], hasMemo ? "PEÑA" : "");

        commit(table, [](Table& locked) {
            locked.append(person(1, "ÑUÑEZ"));
            locked.updateFirst(where(NUMERO, 9), [](Row& row) { row.set(BASICO, 1); });
        });
        // The deleted row keeps position 2, so the new row goes after the three old ones and not
        // into its place.
        EXPECT_EQ(table.seek("nombre", "ÑUÑEZ").value().position(), 4u);
        EXPECT_EQ(table.seek("nombre", "PEÑA").value().position(), 1u);
        EXPECT_EQ(folder.files().size(), hasMemo ? 3u : 2u);
        if (!hasOutsideReaders()) continue;
        const std::string script = R"(
import dbfread, sys
for r in dbfread.DBF(sys.argv[1], encoding=sys.argv[2] or None):
    print(int(r['NUMERO']), r['Nombre'], r.get('NOTA', '-')))";
        // Both old rows point to block 8 and so show the same note. Where the file names no code
        // page, the reader has to be told cp1252.
        EXPECT_EQ(
            python(script, {toText(folder.pathOf("PEOPLE.DBF")), codePage == 0 ? "cp1252" : ""}),
            hasMemo ? "7 PEÑA PEÑA\n9 ARCE PEÑA\n1 ÑUÑEZ Nota de ÑUÑEZ\n"
                    : "7 PEÑA -\n9 ARCE -\n1 ÑUÑEZ -\n");
    }
}

TEST(ForeignTable, BinaryFieldsAreReadAndUnknownOnesCarriedAlong) {
    constexpr DateField INGRESO{"INGRESO"};
    constexpr MoneyField BONO{"BONO"};
    // BASICO counts ten-thousandths: 12,345,650 is 1234.565, read as 1234.57. BONO holds the
    // double nearest to 0.1. INGRESO is day number 2451545, 1 January 2000, and 3,600,000
    // milliseconds, an hour that the date drops.
    const std::string stored = littleEndian(4, -7) + littleEndian(8, 12'345'650) +
                               littleEndian(8, 0x3FB999999999999A) + littleEndian(4, 2451545) +
                               littleEndian(4, 3'600'000) + "\x01\x02\xFF";
    // The last byte has one bit for each nullable field, in their order: bit 0 for BASICO, bit 1
    // for NOMBRE. The second row sets both, 0x03, so it reads as 0 and an empty name whatever its
    // fields hold.
    const ForeignTable file{0x30,
                            0x03,
                            {{"NUMERO", 'I', 4},
                             {"BASICO", 'Y', 8, 4, 0x02},
                             {"BONO", 'B', 8, 2},
                             {"INGRESO", 'T', 8},
                             {"RARO", '@', 3},
                             {"NOMBRE", 'C', 4, 0, 0x02},
                             {"_NullFlags", '0', 1, 0, 0x05}},
                            {" " + stored + "ARCE\x00"s, " " + stored + "junk\x03"}};
    const TempFolder folder;
    folder.write("OTHER.DBF", file.bytes());
    Table table(folder, "OTHER");

    const Rows rows =
        copyAs(Layout("OURS", {NUMERO, NOMBRE, BASICO, BONO, INGRESO, TextField("RARO", 3)}),
               table.rows());
    EXPECT_THAT(namesOf(rows), ElementsAre("ARCE", ""));
    EXPECT_EQ(rows[0][NUMERO], -7);
    EXPECT_EQ(rows[0][BASICO], 1234.57_dec);
    EXPECT_EQ(rows[1][BASICO], 0);
    EXPECT_EQ(rows[0][BONO], 0.1_dec);
    EXPECT_EQ(rows[0][INGRESO], Date(2000, 1, 1));
    EXPECT_THAT(namesOf(Table::create(folder, table.layoutAs("COPY"), table.rows()).rows()),
                ElementsAre("ARCE", ""));

    // Storing a name clears its null bit, 0x03 to 0x01, while BASICO stays null and RARO keeps its
    // bytes. The file also gains the end mark it was written without.
    table.tryLockRow(2)->update([](Row& row) { row.set(NOMBRE, "PAZ"); });
    EXPECT_THAT(folder.read("OTHER.DBF"), ::testing::EndsWith(" " + stored + "PAZ \x01\x1A"));
}

// A header fills two pages of 512 bytes, with the key expression in the second, so a root can
// start 1024 bytes after its header.
std::string tagHeader(std::size_t root, int keyLength, char options, const std::string& key) {
    return padded(padded(littleEndian(4, root), 12) + littleEndian(2, keyLength) + options + '\1',
                  504) +
           littleEndian(2, key.size() + 1) + littleEndian(2, 1) + littleEndian(2, 0) +
           littleEndian(2, key.size() + 1) + padded(key, 512);
}

/// A root that is a leaf, with entries of four bytes and keys stored whole.
std::string onlyLeaf(const std::vector<std::pair<std::string, int>>& entries) {
    std::string positions;
    std::string keys;
    for (const auto& [key, position] : entries) {
        positions += littleEndian(4, position);
        // Keys run backwards from the end of the page: "paz " and then "ROCA" end up as "ROCApaz
        // ".
        keys.insert(0, key);
    }
    const std::size_t free = 488 - positions.size() - keys.size();
    return littleEndian(2, 7) + littleEndian(2, entries.size()) + std::string(8, '\xFF') +
           littleEndian(2, free) + littleEndian(4, 0xFFFFFF) + "\x0F\x0F\x18\x04\x04\x04" +
           positions + std::string(free, '\0') + keys;
}

TEST(ForeignTable, ItsIndexIsNotTrustedAndNoTagIsLeftStale) {
    ForeignTable file{0x30, 0x03, {{"NOMBRE", 'C', 4}, {"NUMERO", 'N', 1}}};
    file.rows = {" ROCA1", " paz 2", " ARCE3"};
    file.flags = 0x01;
    // In a language's order, and without the last row.
    const std::string leaf = onlyLeaf({{"paz ", 2}, {"ROCA", 1}});
    const TempFolder folder;
    folder.write("other.dbf", file.bytes());
    // The directory's leaf at 1024 points to headers at 1536, 3072 and 4608, each with its own
    // leaf 1024 bytes further on. All three tags hold the same outdated entries.
    folder.write("other.cdx",
                 tagHeader(1024, 10, '\xE0', "") +
                     onlyLeaf({{"A_UPPER   ", 3072}, {"FILTERED  ", 4608}, {"NOMBRE    ", 1536}}) +
                     tagHeader(2560, 4, 0x60, "nombre") + leaf +
                     tagHeader(4096, 4, 0x60, "UPPER(nombre)") + leaf +
                     tagHeader(5632, 4, 0x68, "nombre") + leaf);
    const Files untouched = filesIn(folder);

    Table table(folder, Layout("OTHER", {}, {{"by_numero", "NUMERO"}}));
    // Byte order puts capitals before small letters, so ROCA precedes paz, and ARCE is found
    // although the index lacks it.
    EXPECT_THAT(namesOf(table.rowsBy(firstTag)), ElementsAre("ARCE", "ROCA", "paz"));
    EXPECT_THAT([&] { table.rowsBy("A_UPPER"); }, failsWith(Error::Kind::missing, "A_UPPER"));
    EXPECT_TRUE(filesIn(folder) == untouched);

    commit(table, [](Table& locked) { locked.append(person(0, "LUNA")); });
    // BY_NUMERO, which the layout asks for, has been added, and A_UPPER and FILTERED are gone. A
    // leaf left as onlyLeaf made it would fail here: its attributes are 7, and the checker wants 3
    // of a lone page.
    EXPECT_THAT(checkedIndex(folder.read("other.cdx")),
                ElementsAre(Pair("BY_NUMERO", ElementsAre(4, 1, 2, 3)),
                            Pair("NOMBRE", ElementsAre(3, 4, 1, 2))));
    EXPECT_EQ(Table(folder, "OTHER").tags().front().name, "NOMBRE");
}

TEST(ForeignTable, ARowAppendedWithoutTheIndexIsFound) {
    const TempFolder folder;
    Table::create(folder, people, crowd(1, 3));
    const std::string index = folder.read("PEOPLE.CDX");
    {
        Table table(folder, people);
        commit(table, [](Table& locked) { locked.append(person(4, "ARCE")); });
    }
    // Puts back the index from before the append, which knows nothing of row ARCE. The block above
    // has closed its table by then, so the next one starts from the files alone.
    folder.write("PEOPLE.CDX", index);
    EXPECT_TRUE(Table(folder, people).seek("numero", 4));
}

}  // namespace
}  // namespace xud
