#include "platform/system/folder.h"

#include <future>
#include <thread>

#include "tests/support/error_matchers.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The real file system, but a file waits to take its name until it is let go: a writer at work.
class Pausing final : public FileSystem {
public:
    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        return realFileSystem().open(path, mode);
    }
    void rename(const Path& from, const Path& to) override {
        arrived.set_value();
        goOn.get_future().wait();
        realFileSystem().rename(from, to);
    }
    void syncFolder(const Path& path) override { realFileSystem().syncFolder(path); }

    std::promise<void> arrived;
    std::promise<void> goOn;
};

TEST(Folder, FindsNamesInAnyLetterCase) {
    const TempFolder temp;
    const Folder folder = temp.sub("Gestión").make();
    folder.write("pl_año.dbf", "old");
    folder.write("PL_AÑO.DBF", "new");
    folder.write("PL_DIVI.CDX", "");
    folder.sub("PL_FOLDER.DBF").make();

    EXPECT_EQ(temp.sub("GESTIÓN").read("Pl_Año.Dbf"), "new");
    EXPECT_TRUE(temp.sub("GESTIÓN").isSameAs(folder));
    EXPECT_EQ(temp.sub("GESTIÓN").name(), "Gestión");
    EXPECT_EQ(folder.pathOf("Pl_Divi.cdx").filename(), "PL_DIVI.CDX");
    EXPECT_FALSE(temp.isSameAs(folder));
    EXPECT_THAT(folder.files("Pl_*.DBF"), ::testing::SizeIs(1));
    EXPECT_FALSE(folder.hasFile("pl_folder.dbf"));
    folder.erase("pl_AÑO.dbf");
    folder.erase("pl_AÑO.dbf");
    EXPECT_THAT(folder.files(), ElementsAre("PL_DIVI.CDX"));
}

TEST(Folder, ANameIsNeverAPath) {
    const TempFolder folder;
    for (const char* name : {"", ".", "..", ".. ", "../x", "a\\b", "C:x", "*.DBF", "a\nb"}) {
        EXPECT_THAT([&] { folder.sub(name); }, failsWith(Error::Kind::invalid)) << name;
    }
}

TEST(Folder, FailuresNameThePathAndTheCause) {
    const TempFolder folder;
    folder.write("FILE", "");
    EXPECT_THAT([&] { folder.read("NONE"); }, failsWith(Error::Kind::missing, "NONE"));
    EXPECT_THAT([&] { folder.sub("A").sub("B").make(); }, failsWith(Error::Kind::missing, "B"));
    EXPECT_THAT([&] { folder.sub("A").files(); }, failsWith(Error::Kind::missing, "A"));
    EXPECT_THAT([&] { folder.sub("FILE").make(); }, failsWith(Error::Kind::system, "ya existe"));
    EXPECT_THAT([&] { folder.remove(); }, failsWith(Error::Kind::system, "no está vacía"));
    EXPECT_THAT([] { Folder{Path()}; }, failsWith(Error::Kind::invalid));
}

TEST(Folder, MovesWithAllThatItHolds) {
    const TempFolder temp;
    temp.sub("FROM").make().write("FILE", "content");
    temp.sub("FROM").moveTo(temp.sub("TO"));
    EXPECT_FALSE(temp.sub("FROM").exists());
    EXPECT_EQ(temp.sub("TO").read("FILE"), "content");
}

TEST(Folder, ACopyReplacesAFileWholeOrNotAtAll) {
    const TempFolder source;
    std::string content;
    for (int i = 0; content.size() < 600'000; ++i) content += std::to_string(i);
    source.write("FILE", content);

    for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
        const TempFolder target;
        const int calls = sweep(
            fault, [&] { target.write("FILE", "old"); },
            [&](FileSystem& system) { source.copy("FILE", Folder(target.path(), system)); },
            [&](bool failed) {
                const std::string found = target.read("FILE");
                EXPECT_TRUE(found == content || (failed && found == "old"));
                if (fault != Fault::cutOff) {
                    EXPECT_THAT(target.files("*.TMP"), IsEmpty());
                }
            });
        EXPECT_GE(calls, 4);
    }
}

TEST(Folder, ErasesWhatWritersThatWereCutOffLeftButNothingThatOneIsWriting) {
    const TempFolder folder;
    Pausing pausing;
    std::future<void> atWork = std::async(
        std::launch::async, [&] { Folder(folder.path(), pausing).write("AT_WORK", "whole"); });
    pausing.arrived.get_future().wait();
    folder.write("_NUEVA.TMP", "");
    folder.write("_ABC1234.TMP.DBF", "");
    const std::vector<std::string> before = folder.files();

    const int calls = sweep(
        Fault::cutOff, [] {},
        [&](FileSystem& system) { Folder(folder.path(), system).write("CUT", "half"); },
        [&](bool) {
            folder.eraseLeftovers();
            std::vector<std::string> after = folder.files();
            std::erase(after, "CUT");
            EXPECT_EQ(after, before);
        });
    EXPECT_GE(calls, 4);

    pausing.goOn.set_value();
    atWork.get();
    EXPECT_EQ(folder.read("AT_WORK"), "whole");
}

}  // namespace
}  // namespace xud
