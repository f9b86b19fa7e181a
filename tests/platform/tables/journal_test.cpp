// What the next reader makes of the journals that a cut left, once they were copied or damaged.

#include "platform/tables/damaged_step.h"
#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Property;

/// It takes part in no step of the others.
const Layout otros("OTROS", people.fields(), people.tags());

void revise(Row& row) {
    row.set(NUMERO, -row[NUMERO]);
    row.set(NOTA, "Otra nota");
}

void writeTogether(const Folder& folder) {
    Table first(folder, amigos);
    Table second(folder, people);
    Table third(folder, vecinos);
    std::vector<TableLock> locks;
    for (Table* table : {&first, &second, &third}) locks.push_back(table->tryLock().value());
    TablesLock lock(std::move(locks));
    first.append(crowd(500, 200));
    second.updateAll(revise);
    third.markDeleted(where(NUMERO, 8));
    lock.commit();
}

void writeAlone(const Folder& folder) {
    Table table(folder, people);
    commit(table, [](Table& all) {
        all.updateAll(revise);
        all.append(crowd(300, 40));
    });
}

std::string contentOf(const Folder& folder, const Layout& layout, Access access) {
    return contentOf(Table(folder, layout, access));
}

class Journals : public ::testing::Test {
protected:
    Journals() {
        for (const Layout* layout : {&amigos, &people, &vecinos, &otros}) {
            Table::create(folder, *layout, crowd(1, 60));
        }
        start = filesIn(folder);
        for (const Layout* layout : stepOfThree) {
            before[layout->name()] = contentOf(folder, *layout, Access::readOnly);
        }
    }

    /// What a cut leaves halfway through the writing of the tables, with the journal `leader` in
    /// force.
    Files cutInForce(const std::function<void(const Folder&)>& write, const std::string& leader) {
        std::vector<Files> inForce;
        sweep(
            Fault::cutOff, [&] { putFiles(folder, start); },
            [&](FileSystem& system) { write(Folder(folder.path(), system)); },
            [&](bool) {
                const Files left = filesIn(folder);
                if (left.contains(leader) && left.at(leader).starts_with("XUDJNL2F")) {
                    inForce.push_back(left);
                }
            });
        EXPECT_GE(inForce.size(), 3u);
        return inForce.at(inForce.size() / 2);
    }

    /// The files of the tables themselves, without their journals.
    static Files tablesIn(Files files) {
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".JNL"); });
        return files;
    }

    const TempFolder temp;
    const Folder folder = unflushed(temp);
    Files start;
    std::map<std::string, std::string> before;
};

TEST_F(Journals, ThatAreNotTheirTablesOwnAreLeftAloneAndTold) {
    const Files step = cutInForce(writeTogether, "AMIGOS.JNL");
    const Files alone = cutInForce(writeAlone, "PEOPLE.JNL");
    const std::string otrosBefore = contentOf(folder, otros, Access::readOnly);
    const struct {
        const char* copied;
        const Files& cut;
    } cases[] = {{"PEOPLE.JNL", step}, {"AMIGOS.JNL", step}, {"PEOPLE.JNL", alone}};
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.copied);
        Files left = tried.cut;
        left["OTROS.JNL"] = left.at(tried.copied);
        putFiles(folder, left);
        EXPECT_EQ(contentOf(folder, otros, Access::readOnly), otrosBefore);

        const std::vector<Error> told = Table::recoverIn(folder);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0].what(), AllOf(HasSubstr("OTROS.JNL"), HasSubstr("OTROS.DBF")));
        const Files after = filesIn(folder);
        for (const char* name : {"OTROS.DBF", "OTROS.CDX", "OTROS.FPT", "OTROS.JNL"}) {
            EXPECT_TRUE(after.at(name) == left.at(name)) << name << " was written";
        }
        EXPECT_EQ(contentOf(folder, otros, Access::shared), otrosBefore);
        EXPECT_EQ(contentOf(folder, people, Access::shared), before.at("PEOPLE"));
    }
}

TEST_F(Journals, ThatCannotBeReadLeaveTheStepsTablesAsTheyAreAndSaySo) {
    const Files step = cutInForce(writeTogether, "AMIGOS.JNL");
    const Files alone = cutInForce(writeAlone, "PEOPLE.JNL");
    const Files otherStep = cutInForce(writeTogether, "AMIGOS.JNL");
    ASSERT_FALSE(otherStep.at("PEOPLE.JNL") == step.at("PEOPLE.JNL"));

    const auto garble = [](std::string& bytes) { bytes.replace(bytes.size() / 2, 16, 16, '\x5A'); };
    const struct {
        const char* what;
        const Files& cut;
        const char* journal;
        std::function<void(std::string&)> spoil;  ///< None to remove it.
    } cases[] = {
        {"garbage in a member's", step, "PEOPLE.JNL", garble},
        {"garbage in the leader's", step, "AMIGOS.JNL", garble},
        {"garbage in the mark", step, "VECINOS.JNL", [](std::string& bytes) { bytes[2] = 'Q'; }},
        {"the leader's cut short", step, "AMIGOS.JNL",
         [](std::string& bytes) { bytes.resize(bytes.size() / 3); }},
        {"the leader's zeroed", step, "AMIGOS.JNL",
         [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); }},
        {"the leader's emptied", step, "AMIGOS.JNL", [](std::string& bytes) { bytes.clear(); }},
        {"the leader's removed", step, "AMIGOS.JNL", {}},
        {"a member's of another step", step, "PEOPLE.JNL",
         [&](std::string& bytes) { bytes = otherStep.at("PEOPLE.JNL"); }},
        {"garbage in that of a table alone", alone, "PEOPLE.JNL", garble},
    };
    // The program says how its tables are put back.
    setRemedy([this](const Folder& where, const std::vector<std::string>& tables) {
        EXPECT_EQ(where.path(), folder.path());
        return "Copie " + listed(tables) + '.';
    });
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        Files spoiled = tried.cut;
        if (tried.spoil) {
            tried.spoil(spoiled.at(tried.journal));
        } else {
            spoiled.erase(tried.journal);
        }
        putFiles(folder, spoiled);
        const std::string remedy =
            tried.journal == std::string("PEOPLE.JNL") && &tried.cut == &alone
                ? "No se cambió la tabla. Copie PEOPLE."
                : "No se cambió ninguna de ellas. Copie AMIGOS, PEOPLE y "
                  "VECINOS.";
        for (const Layout* layout : stepOfThree) {
            if (!spoiled.contains(layout->name() + ".JNL")) continue;
            for (const Access access : {Access::readOnly, Access::shared, Access::exclusive}) {
                EXPECT_THAT([&] { Table(folder, *layout, access); },
                            failsWith(Error::Kind::damaged, "cómo deshacerlos. "))
                    << layout->name();
            }
        }
        EXPECT_THAT(Table::recoverIn(folder),
                    ElementsAre(Property(&Error::what,
                                         AllOf(HasSubstr(tried.journal), HasSubstr(remedy)))));
        EXPECT_TRUE(tablesIn(filesIn(folder)) == tablesIn(spoiled)) << "a table was written";
    }
    setRemedy({});
}

TEST_F(Journals, OfAnotherVersionLeaveTheirTablesAsTheyAreAndSaySo) {
    const Files step = cutInForce(writeTogether, "AMIGOS.JNL");
    const Files alone = cutInForce(writeAlone, "PEOPLE.JNL");
    const struct {
        const Files& cut;
        const char* journal;
    } cases[] = {{step, "AMIGOS.JNL"}, {step, "VECINOS.JNL"}, {alone, "PEOPLE.JNL"}};
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.journal);
        Files later = tried.cut;
        later.at(tried.journal).replace(0, 8, "XUDJNL3F");
        putFiles(folder, later);
        const std::string told = "El archivo " + folder.toString() + tried.journal +
                                 " fue escrito por otra versión del sistema: actualice este "
                                 "programa a esa versión";
        for (const Layout* layout : stepOfThree) {
            if (!later.contains(layout->name() + ".JNL")) continue;
            EXPECT_THAT([&] { Table(folder, *layout, Access::shared); },
                        failsWith(Error::Kind::damaged, told))
                << layout->name();
        }
        const std::vector<Error> untouched = Table::recoverIn(folder);
        EXPECT_THAT(untouched, ElementsAre(Property(&Error::what, HasSubstr(told))));
        EXPECT_THAT(untouched.front().what(), Not(HasSubstr("resguardo")));
        EXPECT_TRUE(tablesIn(filesIn(folder)) == tablesIn(later)) << "a table was written";
    }
}

}  // namespace
}  // namespace xud
