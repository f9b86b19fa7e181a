// The engine beside a vector of structs, under seeded random changes.

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "tests/platform/tables/index_check.h"
#include "tests/platform/tables/people.h"
#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

constexpr TextField LARGO{"LARGO", 100};  // four keys to an interior node: a deep tree
constexpr DateField INGRESO{"INGRESO"};
constexpr WholeField GRUPO{"GRUPO", 3};
constexpr FlagField ACTIVO{"ACTIVO"};

const Layout layout("MODEL", {NUMERO, LARGO, BASICO, INGRESO, GRUPO, ACTIVO, NOTA},
                    {{"numero", "NUMERO"},
                     {"largo", "LARGO"},
                     {"basico", "BASICO"},
                     {"ingreso", "INGRESO"},
                     {"joined", "STR(GRUPO,10)+STR(NUMERO,10)"},
                     {"grupo", "GRUPO", true}});

struct Record {
    int numero = 0;
    std::string largo;
    Money basico;
    Date ingreso;
    int grupo = 0;
    bool activo = false;
    std::string nota;
    bool deleted = false;

    void writeTo(Row& row) const {
        row.set(NUMERO, numero);
        row.set(LARGO, largo);
        row.set(BASICO, basico);
        row.set(INGRESO, ingreso);
        row.set(GRUPO, grupo);
        row.set(ACTIVO, activo);
        row.set(NOTA, nota);
    }

    Row toRow() const {
        Row row(layout);
        writeTo(row);
        return row;
    }

    std::string toLine() const {
        return std::to_string(numero) + '|' + largo + '|' + basico.toString(2) + '|' +
               ingreso.toString() + '|' + std::to_string(grupo) + (activo ? "|True|" : "|False|") +
               nota;
    }

    Value keyIn(const Tag& tag) const {
        if (tag.name == "numero") return numero;
        if (tag.name == "largo") return largo;
        if (tag.name == "basico") return basico;
        if (tag.name == "ingreso") return ingreso;
        if (tag.name == "grupo") return grupo;
        return rightAligned(std::to_string(grupo), 10) + rightAligned(std::to_string(numero), 10);
    }
};

class Model : public ::testing::TestWithParam<unsigned> {
protected:
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    std::string words(int most) {
        const char* const pieces[] = {"A", "Z", "PEÑA", "PEÑARANDA", " Y", "Á", "QUISPE MAMANI"};
        std::string text;
        for (int count = below(most + 1); count > 0; --count) text += pieces[below(7)];
        return text;
    }

    Record anyRecord() {
        return {below(3000) - 500,
                words(7),
                Decimal::ofUnits(below(4) == 0 ? 0 : below(2'000'000) - 1'000'000, 2),
                below(9) == 0 ? Date() : Date(1995, 1, 1).plusDays(below(9000)),
                below(40),
                below(2) == 0,
                words(12)};
    }

    void changeSomething(Table& table) {
        const int kind = below(100);
        if (kind < 50 || records.empty()) {
            table.append(records.emplace_back(anyRecord()).toRow());
        } else if (kind < 99) {
            const std::uint32_t position = below(records.size()) + 1;
            const auto atPosition = [=](const Row& row) { return row.position() == position; };
            Record& record = records[position - 1];
            if (record.deleted) return;
            if (kind < 60) {
                record.deleted = true;
                EXPECT_EQ(table.markDeleted(atPosition), 1u);
                return;
            }
            // A new key in the unique tag has the whole index made anew, so it is kept rare.
            const int grupo = record.grupo;
            record = anyRecord();
            if (below(60) != 0) record.grupo = grupo;
            EXPECT_TRUE(table.updateFirst(atPosition, [&](Row& row) { record.writeTo(row); }));
        } else {
            // Moving a run of neighbouring keys empties whole leaves.
            const int from = below(3000) - 500;
            const auto taken = [=](auto numero) { return numero >= from && numero < from + 900; };
            const std::string largo = words(7);
            table.update([&](const Row& row) { return taken(row[NUMERO]); },
                         [&](Row& row) {
                             row.set(NUMERO, 2000 - row[NUMERO]);
                             row.set(LARGO, largo);
                         });
            for (Record& record : records) {
                if (record.deleted || !taken(record.numero)) continue;
                record.numero = 2000 - record.numero;
                record.largo = largo;
            }
        }
    }

    /// Deleted rows included, as in the file.
    std::vector<std::uint32_t> orderOf(const Tag& tag) const {
        std::vector<Value> keys(1);
        for (const Record& record : records) keys.push_back(record.keyIn(tag));
        std::vector<std::uint32_t> order(records.size());
        std::iota(order.begin(), order.end(), 1);
        std::ranges::stable_sort(order, [&](auto a, auto b) { return keys[a] < keys[b]; });
        if (tag.unique) {
            const auto same = [&](auto a, auto b) { return keys[a] == keys[b]; };
            order.erase(std::unique(order.begin(), order.end(), same), order.end());
        }
        return order;
    }

    void checkThroughEngine(const Table& table) {
        Rows live;
        for (const Record& record : records) {
            if (!record.deleted) live.push_back(record.toRow());
        }
        ASSERT_TRUE(table.rows() == live);

        const auto positionOf = [](const std::optional<Row>& row) {
            return row ? row->position() : 0;
        };
        for (const Tag& tag : layout.tags()) {
            SCOPED_TRACE(tag.name);
            std::vector<std::uint32_t> order = orderOf(tag);
            std::erase_if(order, [&](auto position) { return records[position - 1].deleted; });
            std::vector<std::uint32_t> found;
            for (const Row& row : table.rowsBy(tag.name)) found.push_back(row.position());
            ASSERT_EQ(found, order);
            EXPECT_EQ(positionOf(table.lastBy(tag.name)), order.empty() ? 0 : order.back());

            for (const Record& sought : {anyRecord(), records[below(records.size())]}) {
                const Value key = sought.keyIn(tag);
                const auto first = std::ranges::find_if(
                    order, [&](auto position) { return records[position - 1].keyIn(tag) == key; });
                EXPECT_EQ(positionOf(table.seek(tag.name, key)), first == order.end() ? 0 : *first);
            }
        }
    }

    void checkIndexFile() {
        TagOrders orders;
        for (const Tag& tag : layout.tags()) orders[upper(tag.name)] = orderOf(tag);
        ASSERT_EQ(checkedIndex(folder.read("MODEL.CDX")), orders);
    }

    void checkThroughOutsideReaders() {
        if (!hasOutsideReaders()) return;
        std::vector<std::string> lines;
        for (const Record& record : records) {
            if (!record.deleted) lines.push_back(record.toLine());
        }
        const std::string script = R"(
import dbfread, sys
for r in dbfread.DBF(sys.argv[1]):
    print(r['NUMERO'], r['LARGO'], '%.2f' % r['BASICO'],
          r['INGRESO'].strftime('%d/%m/%Y') if r['INGRESO'] else '', r['GRUPO'], r['ACTIVO'],
          r['NOTA'] or '', sep='|'))";
        EXPECT_EQ(linesOf(python(script, {toText(folder.pathOf("MODEL.DBF"))})), lines);

        for (const Tag& tag : layout.tags()) {
            std::vector<std::string> listing;
            for (const std::uint32_t position : orderOf(tag)) {
                listing.push_back(asListed(records[position - 1].keyIn(tag)) + ' ' +
                                  std::to_string(position));
            }
            const bool isText = std::holds_alternative<std::string>(Record().keyIn(tag));
            const std::string dump =
                outputOf({"index_dump", isText ? "--type=char" : "--type=num",
                          "--tag=" + upper(tag.name), toText(folder.pathOf("MODEL.CDX"))});
            EXPECT_EQ(linesOf(fromCodePage(dump)), listing) << tag.name;
        }
    }

    static std::string asListed(const Value& key) {
        if (const auto* text = std::get_if<std::string>(&key)) return *text;
        if (const auto* date = std::get_if<Date>(&key)) return std::to_string(date->julianDay());
        Decimal number = std::get<Decimal>(key);
        while (number.scale() > 0 && number.units() % 10 == 0) {
            number = number.rounded(number.scale() - 1);
        }
        return number.toString();
    }

    std::mt19937 random{GetParam()};
    const TempFolder temp;
    const Folder folder = unflushed(temp);
    std::vector<Record> records;
};

TEST_P(Model, AgreesAfterThousandsOfChanges) {
    Table::create(folder, layout);
    for (int round = 1; round <= 40 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool reorganising = round == 5 || round % 16 == 0;
        Table table(folder, layout, reorganising ? Access::exclusive : Access::shared);
        const std::vector<Record> committed = records;
        TableLock lock = table.tryLock().value();

        for (int i = 0; i < 70; ++i) changeSomething(table);
        if (round == 5) {
            table.clear();
            records.clear();
        } else if (reorganising) {
            table.compact();
            std::erase_if(records, [](const Record& record) { return record.deleted; });
        }
        for (int i = 0; i < 10; ++i) changeSomething(table);
        if (round % 4 == 0) checkThroughEngine(table);

        if (round % 7 == 0) {
            records = committed;
        } else {
            lock.commit();
        }
        checkIndexFile();
    }
    checkThroughEngine(Table(folder, "MODEL"));
    checkThroughOutsideReaders();
}

TEST_P(Model, AgreesWhenPositionsOutgrowTheirBits) {
    Table table = Table::create(folder, layout);
    // With keys of 100 bytes, three bytes of a leaf hold positions up to 1,023.
    for (const int count : {1000, 100}) {
        commit(table, [&](Table&) {
            for (int i = 0; i < count; ++i) table.append(records.emplace_back(anyRecord()).toRow());
        });
        checkIndexFile();
    }
    checkThroughOutsideReaders();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Model, ::testing::Values(1, 2));

}  // namespace
}  // namespace xud
