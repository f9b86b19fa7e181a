#include "platform/tables/table.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::ElementsAre;

constexpr WholeField NUMERO{"NUMERO", 10};
constexpr TextField NOMBRE{"NOMBRE", 20};
constexpr MoneyField BASICO{"BASICO"};
constexpr MemoField NOTA{"NOTA"};

const Layout people("PEOPLE", {NUMERO, NOMBRE, BASICO, NOTA},
                    {{"numero", "NUMERO"}, {"nombre", "NOMBRE"}});

Row person(int numero, const std::string& nombre) {
    Row row(people);
    row.set(NUMERO, numero);
    row.set(NOMBRE, nombre);
    row.set(NOTA, "Nota de " + nombre);
    return row;
}

std::vector<std::string> namesOf(const Rows& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row[NOMBRE]);
    return names;
}

TEST(Table, WritesShowToOthersOnlyOnceCommitted) {
    const TempFolder folder;
    Table::create(folder, people, {person(2, "PEÑA"), person(1, "ROJAS")});
    Table writer(folder, people);
    const Table reader(folder, people);

    auto lock = writer.tryLock();
    writer.append(person(3, "ARCE"));
    writer.update(where(NUMERO, 2), [](Row& row) { row.set(NUMERO, 9); });
    writer.markDeleted(where(NOMBRE, "ROJAS"));
    EXPECT_THAT(namesOf(writer.rowsBy(firstTag)), ElementsAre("ARCE", "PEÑA"));
    EXPECT_THAT(namesOf(reader.rowsBy(firstTag)), ElementsAre("ROJAS", "PEÑA"));

    lock->commit();
    EXPECT_THAT(namesOf(reader.rowsBy("nombre")), ElementsAre("ARCE", "PEÑA"));
    EXPECT_EQ(reader.seek("numero", 9).value()[NOTA], "Nota de PEÑA");
    EXPECT_EQ(reader.lastBy("numero").value()[NUMERO], 9);
    EXPECT_FALSE(reader.seek("numero", 1));
}

}  // namespace
}  // namespace xud
