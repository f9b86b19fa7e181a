#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <regex>
#include <set>

#include "platform/reports/printer.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/outside_reader.h"
#include "tests/support/pattern_matchers.h"
#include "tests/support/screens/printing.h"
#include "tests/support/temp_folder.h"

namespace xud::report {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Bands that bear their names, on pages with 100 mm for them.
class Strips : public Report {
public:
    Band named(const std::string& name, double height, bool staysWithNext = false) {
        const auto draw = [=, this](Canvas& canvas) {
            if (name == "roto") throw Error(Error::Kind::damaged, "Fila dañada");
            drawn.push_back(name);
            canvas.text({0, 0, 50, height}, name, Type{10});
        };
        return {height, draw, staysWithNext};
    }
    void addPages(int count) {
        for (int page = 1; page <= count; ++page) {
            body.push_back(named("hoja" + std::to_string(page) + '.', 100));
        }
    }

    std::string title() const override { return "Prueba"; }
    QSizeF leastRoom() const override { return {100, 110}; }
    Bands bands(QSizeF room) const override {
        const auto foot = [](Canvas& canvas, int page, int count) {
            canvas.text({0, 0, 50, 5}, std::to_string(page) + " de " + std::to_string(count), {8});
        };
        return {{room.height() - 105}, body, {5, foot}};
    }

    std::vector<Band> body;
    std::vector<std::string> drawn;
};

class ReportTest : public ::testing::Test {
public:
    ~ReportTest() override {
        clerk.closeEverything();
        clerk.look([this] { printer.reset(); });
    }

protected:
    /// The names on each page.
    std::vector<std::string> pages() {
        return clerk.look([this] {
            const Pages pages(strips, letterPortrait());
            QImage image(10, 10, QImage::Format_RGB32);
            QPainter painter(&image);
            std::vector<std::string> names(pages.count());
            for (int page = 1; page <= pages.count(); ++page) {
                pages.paint(painter, page, 1);
                for (const auto& name : std::exchange(strips.drawn, {})) names[page - 1] += name;
            }
            return names;
        });
    }
    void preview() {
        clerk.act([this] { printer->previewThenPrint(strips); });
    }

    Clerk clerk;
    Strips strips;
    TempFolder folder;
    std::unique_ptr<Printer> printer = std::make_unique<Printer>(oficioLandscape());
};

TEST_F(ReportTest, BreaksPagesBetweenRunsAndRemindsOfTheGroup) {
    EXPECT_THAT(pages(), ElementsAre(""));

    const auto reminder = std::make_shared<Band>(strips.named("+", 10));
    for (const auto& [name, height, stays] : std::vector<std::tuple<const char*, double, bool>>{
             {"a", 50, false},
             {"b", 50, false},  // fills its page exactly
             {"c", 60, false},
             {"d", 20, true},  // would fit, but not with the next
             {"e", 20, false},
             {"f", 60, true},  // a run taller than a page
             {"g", 60, false},
         }) {
        strips.body.push_back(strips.named(name, height, stays));
        strips.body.back().reminder = strips.body.size() > 1 ? reminder : nullptr;
    }
    EXPECT_THAT(pages(), ElementsAre("ab", "+c", "+de", "+f", "+g"));
}

TEST_F(ReportTest, TextNeverLeavesItsBox) {
    for (const std::string text : {"999,999,999,999.99", "WWWWWWWWWWWWWWWWWWWW",
                                   "VILLARROEL DE LA BARRA MARÍA DE LOS ÁNGELES", "A\nB\nC\nD"}) {
        const QRect inked = clerk.look([&] {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            Canvas(painter, 10).text({10, 10, 18, 6}, text, Type{9}.right());
            QRect bounds;
            for (int dot = 0; dot < 400 * 300; ++dot) {
                const QPoint at(dot % 400, dot / 400);
                if (qGray(image.pixel(at)) < 160) bounds |= QRect(at, at);
            }
            return bounds;
        });
        EXPECT_TRUE(QRect(99, 99, 182, 62).contains(inked)) << text;
        EXPECT_TRUE(inked.width() > 150 || inked.height() > 45) << text << " shrank too far";
    }
}

TEST_F(ReportTest, FindsAPictureInsideAnObject) {
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QBuffer file;
    logo.save(&file, "BMP");
    EXPECT_EQ(pictureIn("\x01\x05 BMP " + file.data().toStdString() + "...").size(), QSize(8, 4));
    EXPECT_TRUE(pictureIn("BM, pero no es una imagen").isNull());
}

TEST_F(ReportTest, PreviewPaintsOnlyWhatIsInSightAndFollowsTheKeys) {
    strips.addPages(500);
    preview();
    EXPECT_EQ(clerk.text("Lbl_Paginas"), "de 500");
    for (const auto& [key, page] : {std::pair("PgUp", "1"),
                                    {"PgDown", "2"},
                                    {"Alt+S", "3"},
                                    {"End", "500"},
                                    {"-", "500"},
                                    {"PgUp", "499"}}) {
        clerk.press(key);
        EXPECT_EQ(clerk.text("Txt_Pagina"), page) << key;
    }
    clerk.type("\t250\n");
    EXPECT_EQ(clerk.focus(), "Paginas");
    const auto drawn =
        clerk.look([&] { return std::set(strips.drawn.begin(), strips.drawn.end()); });
    EXPECT_TRUE(drawn.contains("hoja250."));
    EXPECT_LT(drawn.size(), 12U);

    SKIP_THE_NATIVE_PRINTER_PROMPT();
    clerk.press("Esc");
    EXPECT_TRUE(clerk.look([] { return Clerk::front().inherits("QPrintDialog"); }));
}

TEST_F(ReportTest, ThePrinterPromptAndThePageSetUpSpeakOnlySpanish) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    const auto englishIn = [](const QWidget& dialog) {
        static const std::regex english(
            R"(\b(Off|On|Advanced|Set|Double|Sided|Duplex|binding|side|Page|Pages|Print|Printer|)"
            R"(Options|Copies|Collate|Reverse|Layout|Margins|Paper|Cancel|OK)\b)");
        std::vector<std::string> texts;
        for (const auto* label : dialog.findChildren<QLabel*>())
            texts.push_back(label->text().toStdString());
        for (const auto* button : dialog.findChildren<QAbstractButton*>()) {
            texts.push_back(button->text().toStdString());
        }
        for (const auto* group : dialog.findChildren<QGroupBox*>()) {
            texts.push_back(group->title().toStdString());
        }
        for (const auto* tabs : dialog.findChildren<QTabWidget*>()) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts.push_back(tabs->tabText(tab).toStdString());
        }
        std::erase_if(texts,
                      [](const std::string& text) { return !std::regex_search(text, english); });
        return texts;
    };
    strips.addPages(1);
    preview();
    clerk.press("Esc");
    EXPECT_THAT(clerk.look([&] { return englishIn(Clerk::front()); }), ElementsAre());
    clerk.click("properties");
    EXPECT_THAT(clerk.look([&] { return englishIn(Clerk::front()); }), ElementsAre());
    clerk.press("Esc");
    clerk.press("Esc");

    clerk.act([this] { printer->setUpPage(); });
    EXPECT_THAT(clerk.look([&] { return englishIn(Clerk::front()); }), ElementsAre());
    clerk.press("Esc");
}

TEST_F(ReportTest, PrintsOnItsOwnPaperOrOnTheOneChosen) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    const auto paperOf = [&](const std::string& name) {
        preview();
        printToFile(clerk, folder.pathOf(name));
        EXPECT_THAT(PrintedText(folder.pathOf(name)).pages(),
                    ElementsAre(HasSubstr("1 de 2"), HasSubstr("2 de 2")));
        return outputOf({"pdfinfo", toText(folder.pathOf(name))});
    };
    strips.addPages(2);
    EXPECT_THAT(paperOf("oficio.pdf"), ContainsPattern("Page size: +93[56] x 612 "));

    clerk.act([this] { printer->setUpPage(); });
    clerk.look([] {
        auto& sizes = dynamic_cast<QComboBox&>(Clerk::find("pageSizeCombo"));
        sizes.setCurrentIndex(sizes.findText("A4"));
    });
    clerk.type("\n");
    EXPECT_THAT(paperOf("a4.pdf"), ContainsPattern("Page size: +842 x 595 "));
}

TEST_F(ReportTest, PrintsThePagesAndCopiesAskedForAndForgetsThem) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    strips.addPages(4);
    preview();
    printToFile(clerk, folder.pathOf("parte.pdf"), [] {
        dynamic_cast<QAbstractButton&>(Clerk::find("printRange")).setChecked(true);
        for (const auto& [box, value] : {std::pair("from", 2), {"to", 3}, {"copies", 2}}) {
            Clerk::find(box).setProperty("value", value);
        }
    });
    EXPECT_THAT(PrintedText(folder.pathOf("parte.pdf")).pages(),
                ElementsAre(HasSubstr("2 de 4"), HasSubstr("3 de 4"), HasSubstr("2 de 4"),
                            HasSubstr("3 de 4")));
    preview();
    const PrintedText whole = printToPdf(clerk);
    for (const char* name : {"hoja1", "hoja2", "hoja4"}) EXPECT_EQ(whole.count(name), 1) << name;
}

TEST_F(ReportTest, APrintThatFailsSaysSoAndLeavesNoFile) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    strips.addPages(1);
    strips.body.push_back(strips.named("roto", 100));
    preview();
    clerk.press("End");
    printToFile(clerk, folder.pathOf("roto.pdf"));
    EXPECT_EQ(clerk.dismiss().text, "Fila dañada");
    EXPECT_THAT(folder.files(), ElementsAre());
}

TEST_F(ReportTest, AFullDiskIsNoticedAndLeavesTheEarlierFile) {
    strips.addPages(1);
    const int struck = clerk.look([this] {
        return sweep(
            Fault::diskFull, [this] { folder.write("a.pdf", "antes"); },
            [this](FileSystem& system) {
                writePdf(strips, letterPortrait(), Folder(folder.path(), system), "a.pdf");
            },
            [this](bool failed) { EXPECT_EQ(folder.read("a.pdf") == "antes", failed); });
    });
    EXPECT_GT(struck, 0);
}

}  // namespace
}  // namespace xud::report
