#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <regex>

#include "platform/forms/application.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"
#include "platform/forms/grid.h"
#include "platform/forms/main_window.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screen.h"
#include "tests/support/screens/clerk.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr WholeField CODE{"CODE", 5};
constexpr WholeField HOURS{"HOURS", 3};
constexpr MoneyField FINE{"FINE"};
constexpr WholeField TICK{"TICK", 1};
const Layout lines("LINES", {CODE, HOURS, FINE, TICK});

struct Sample : Screen {
    Sample() : Screen("sample", "Muestra") {
        setBody(ui::Column{
            ui::Form{{"Nombre", name}, {"Tasa", rate, "Monto", amount}, {"Fecha", date}},
            ui::Group("Grupo", ui::Row{month, kind}),
            grid,
        });
        setBand(ui::Row{ui::stretch, ok});
        grid.setRows({rowOf(lines, {{CODE, 1}}), rowOf(lines, {{CODE, 2}, {FINE, 1500}})});
        ok.onClick([this] { log.push_back("ok " + sumOf(grid.rows(), FINE).toString(2)); });
    }

    TextBox name{"name", 4};
    NumberBox rate{"rate", "99.99"};
    NumberBox amount{"amount", amountFormat};
    DateBox date{"date"};
    DropList month{"month", {"Enero", "Febrero", "Marzo"}};
    OptionGroup kind{"kind", {"Sí", "No"}, 2, 2};
    Grid grid{"grid",
              {{"Código", CODE, 6, "99999"},
               {"Horas", HOURS, 6, NumberFormat("999").blankWhenZero(), GridColumn::Kind::typed},
               {"Multa", FINE, 12, "999,999.99", GridColumn::Kind::typed},
               {"Marca", TICK, 6, {}, GridColumn::Kind::tick}}};
    AcceptButton ok{"ok"};
    std::vector<std::string> log;
};

class Forms : public ::testing::Test {
public:
    Forms() {
        clerk.act([this] {
            desk = std::make_unique<MainWindow>("", "", MainWindow::Buttons::minimise);
            desk->show();
            auto screen = std::make_unique<Sample>();
            sample = screen.get();
            Screen::open(std::move(screen));
        });
    }
    ~Forms() override {
        clerk.closeEverything();
        clerk.look([this] { desk.reset(); });
    }

protected:
    Clerk clerk;
    std::unique_ptr<MainWindow> desk;
    Sample* sample = nullptr;
};

TEST_F(Forms, AnEmptyGridRemembersItsColumn) {
    clerk.look([&] {
        Grid& grid = sample->grid;
        const Rows rows = grid.rows();
        grid.setRows({});
        grid.moveToColumn(TICK);
        EXPECT_TRUE(grid.isInColumn(TICK));
        grid.setRows(rows);
        EXPECT_TRUE(grid.isInColumn(TICK));
    });
}

TEST_F(Forms, TheDeskHandsTheKeysOnToTheScreenOnIt) {
    // As a window manager may activate it, after the screen that it shows.
    clerk.look([&] {
        desk->activateWindow();
        QCoreApplication::processEvents();
    });
    clerk.waitUntil([&] { return clerk.look([&] { return sample->isActiveWindow(); }); });
    clerk.type("\n");
    EXPECT_EQ(clerk.focus(), "rate");
}

TEST_F(Forms, AReadOnlyListKeepsItsEntryAndAWayOutSkipsTheChecks) {
    clerk.look([&] {
        sample->month.setValue(2);
        sample->month.setReadOnly();
        sample->ok.skipLeaveChecks();
    });
    clerk.click("month");
    clerk.type("M ");
    clerk.press("Up");
    EXPECT_EQ(clerk.text("month"), "Febrero");
    EXPECT_EQ(clerk.focus(), "date");

    clerk.type("3102");
    clerk.press("Alt+A");
    clerk.click("ok");
    EXPECT_THAT(sample->log, ElementsAre("ok 1500.00", "ok 1500.00"));
    EXPECT_EQ(clerk.focus(), "date");
}

TEST_F(Forms, EnterAndFullBoxesMoveOnInReadingOrder) {
    clerk.type("PЖEÑA");  // full; the letter that no table can store is refused
    clerk.type("1x712");  // runs on into the decimals
    clerk.type("-1234,5\n");
    clerk.type("29022024");
    EXPECT_EQ(clerk.text("name"), "PEÑA");
    EXPECT_EQ(clerk.text("rate"), "17.12");
    EXPECT_EQ(clerk.text("amount"), "1,234.50");
    EXPECT_EQ(clerk.look([&] { return sample->date.value(); }), Date(2024, 2, 29));

    for (const char* next : {"month", "kind", "grid"}) {
        EXPECT_EQ(clerk.focus(), next);
        clerk.type("\n");
    }
    EXPECT_EQ(clerk.text("kind"), "No");
}

TEST_F(Forms, AListAndAnOptionShowTheFocusThoughNoTabWasPressed) {
    clerk.click("rate");
    clerk.look([&] {
        for (QWidget* control : std::initializer_list<QWidget*>{&sample->month, &sample->kind}) {
            sample->name.setFocus();
            const QImage idle = control->grab().toImage();
            control->setFocus();
            EXPECT_NE(control->grab().toImage(), idle) << control->objectName().toStdString();
        }
    });
}

TEST_F(Forms, AListStandsAsHighAsABoxSoThatARowIsLevel) {
    EXPECT_EQ(clerk.look([&] { return sample->month.height() - sample->name.height(); }), 0);
}

TEST_F(Forms, AFileDialogShowsNoWordOfTheSystemsLanguage) {
    const TempFolder folder;
    folder.sub("RESPALDO").make();
    // As the printer prompt opens its own, in the mode that Qt remembers.
    clerk.act([start = toQt(folder.toString())] {
        QFileDialog picker(Application::frontWindow(), "Carpeta", start);
        picker.setOption(QFileDialog::DontUseNativeDialog);
        picker.setViewMode(QFileDialog::Detail);
        runOverFrontWindow(picker);
    });
    const auto cellsInSight = [&] {
        return clerk.look([] {
            std::vector<std::string> texts;
            for (const auto* view : Clerk::front().findChildren<QAbstractItemView*>()) {
                if (!view->isVisible() || view->model() == nullptr) continue;
                const QModelIndex top = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(top); ++row) {
                    for (int column = 0; column < view->model()->columnCount(top); ++column) {
                        const QModelIndex cell = view->model()->index(row, column, top);
                        if (view->visualRect(cell).isValid()) {
                            texts.push_back(cell.data().toString().toStdString());
                        }
                    }
                }
            }
            return texts;
        });
    };
    clerk.waitUntil([&] { return std::ranges::count(cellsInSight(), "RESPALDO") == 1; });
    const std::regex english(R"(\b(Folder|File|Drive|Shortcut|Unknown|Jan|Feb|Mar|Apr|May|Jun|)"
                             R"(Jul|Aug|Sep|Oct|Nov|Dec)\b)");
    for (const std::string& text : cellsInSight()) {
        EXPECT_FALSE(std::regex_search(text, english)) << text;
    }
    clerk.press("Esc");
}

TEST_F(Forms, ALongerStoredTextIsKeptAndEscUndoesTyping) {
    clerk.look([&] { sample->name.setValue("GUTIERREZ"); });
    clerk.press("End");
    clerk.type("X");
    EXPECT_EQ(clerk.text("name"), "GUTIERREZ");

    clerk.look([&] { sample->amount.setValue(1200); });
    clerk.fill("amount", "7");
    clerk.press("Esc");
    clerk.type("\t");
    EXPECT_EQ(clerk.text("amount"), "1,200.00");
}

TEST_F(Forms, AnImpossibleDateStopsTheFocusAndEveryButtonButAWayOut) {
    const Message impossible{"Fecha no válida", "Ingreso de Datos", Icon::stop};
    clerk.fill("date", "29022100");  // typed full, it tries to move on
    EXPECT_EQ(clerk.dismiss(), impossible);
    clerk.click("ok");
    EXPECT_EQ(clerk.dismiss(), impossible);
    EXPECT_EQ(clerk.focus(), "date");

    clerk.type("1/3/2100");
    EXPECT_EQ(clerk.text("date"), "01/03/2100");
    clerk.fill("date", "\n");
    EXPECT_EQ(clerk.focus(), "month");

    // However the focus came to leave it.
    clerk.look([&] { sample->date.setText("31/02/2019"); });
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss(), impossible);
    EXPECT_EQ(clerk.focus(), "date");
    EXPECT_THAT(sample->log, IsEmpty());

    clerk.look([&] { sample->ok.skipLeaveChecks(); });
    clerk.click("ok");
    EXPECT_THAT(sample->log, ElementsAre("ok 1500.00"));
}

TEST_F(Forms, AKeyWithAltOrCtrlTypesNothingAndTheClipboardKeysStillEdit) {
    clerk.look([&] { sample->ok.setEnabled(false); });
    const std::pair<const char*, const char*> presses[] = {
        {"name", "Alt+A"},  // the key of a disabled button
        {"amount", "Ctrl+."},
        {"month", "Alt+M"},
    };
    for (const auto& [control, key] : presses) {
        clerk.look([name = control] { Clerk::find(name).setFocus(); });
        const std::string before = clerk.text(control);
        clerk.press(key);
        EXPECT_EQ(clerk.text(control), before) << key;
    }

    clerk.fill("name", "PE");
    for (const char* key : {"Ctrl+A", "Ctrl+C", "End", "Ctrl+V"}) clerk.press(key);
    EXPECT_EQ(clerk.text("name"), "PEPE");
    clerk.press("Ctrl+Z");
    EXPECT_EQ(clerk.text("name"), "PE");
    for (const char* key : {"Ctrl+A", "Ctrl+X"}) clerk.press(key);
    EXPECT_EQ(clerk.text("name"), "");

    clerk.look([&] { sample->ok.setEnabled(true); });
    clerk.press("Alt+A");
    EXPECT_THAT(sample->log, ElementsAre("ok 1500.00"));
}

TEST_F(Forms, ACheckOnLeavingRunsOncePerAttemptAndCanKeepTheFocus) {
    bool lets = false;
    sample->name.onLeave([&] {
        tell({"revise", "Nombre"});
        return lets;
    });
    const std::vector<std::function<void()>> waysOut = {
        [&] { clerk.type("\n"); },  [&] { clerk.press("Shift+Tab"); }, [&] { clerk.click("rate"); },
        [&] { clerk.click("ok"); }, [&] { clerk.press("Alt+A"); },
    };
    for (const auto& leave : waysOut) {
        leave();
        EXPECT_EQ(clerk.dismiss().text, "revise");
        EXPECT_EQ(clerk.focus(), "name");
    }
    EXPECT_THAT(sample->log, IsEmpty());

    // One press, one message: the button that the check has answered does not act as well.
    lets = true;
    for (const auto& press : {waysOut[3], waysOut[4]}) {
        clerk.click("name");
        press();
        EXPECT_EQ(clerk.dismiss().text, "revise");
        EXPECT_EQ(clerk.screen(), "sample");
        EXPECT_THAT(sample->log, IsEmpty());
        EXPECT_EQ(clerk.focus(), "ok");
    }
    clerk.click("ok");
    EXPECT_THAT(sample->log, ElementsAre("ok 1500.00"));
}

TEST_F(Forms, AListActsOnceOnWhatIsPickedOrLeftInIt) {
    sample->month.onChoice([&] {
        sample->log.push_back(sample->month.entry());
        return true;
    });
    clerk.choose("month", 1);
    clerk.type("\t");
    clerk.press("Shift+Tab");
    clerk.press("Down");
    clerk.press("Down");
    clerk.type("\n");
    EXPECT_THAT(sample->log, ElementsAre("Enero", "Marzo"));
}

TEST_F(Forms, AGridTakesAColumnOfFiguresAndCountsTheCellBeingTyped) {
    clerk.clickCell("grid", 0, 1);
    clerk.type("12\n1000\n");  // too many digits; then on to the top of the next column
    clerk.type("7.5");
    clerk.press("Down");
    clerk.type("9");
    clerk.press("Esc");
    EXPECT_THAT(clerk.column("grid", 1), ElementsAre("12", "100"));
    EXPECT_THAT(clerk.column("grid", 2), ElementsAre("7.50", "1,500.00"));

    clerk.type("20");
    clerk.press("Alt+A");
    clerk.clickCell("grid", 0, 2);
    clerk.type("1");
    clerk.click("ok");
    EXPECT_THAT(sample->log, ElementsAre("ok 27.50", "ok 21.00"));

    clerk.clickCell("grid", 0, 3);
    clerk.press("Down");
    clerk.press("Space");
    clerk.press("Space");
    EXPECT_THAT(clerk.column("grid", 3), ElementsAre("1", "0"));
}

TEST_F(Forms, AGridTellsOfEachTypedCellThatIsLeftChangedOrNot) {
    clerk.clickCell("grid", 0, 0);
    clerk.look([&] { sample->grid.onLeaveCell([](Row& row) { row.set(FINE, row[HOURS] + 1); }); });
    clerk.clickCell("grid", 1, 1);
    clerk.clickCell("grid", 0, 1);
    EXPECT_THAT(clerk.column("grid", 2), ElementsAre("0.00", "1.00"));
    clerk.type("4");
    clerk.click("ok");
    EXPECT_THAT(clerk.column("grid", 2), ElementsAre("5.00", "1.00"));
}

TEST_F(Forms, TheRightButtonIsEnter) {
    clerk.act([&] {
        Application::instance().setRightButtonIsEnter(true);
        QTest::mouseClick(&sample->ok, Qt::RightButton);
    });
    EXPECT_EQ(clerk.focus(), "rate");
}

TEST_F(Forms, AFailureIsShownAndNothingButTheScreenItselfClosesIt) {
    sample->ok.onClick([] { throw fileMissing("PL_EMPLE.DBF"); });
    clerk.click("ok");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"No existe PL_EMPLE.DBF.", "Error del programa", Icon::stop}));

    clerk.press("Esc");
    clerk.closeWindow();
    EXPECT_EQ(clerk.screen(), "sample");
}

/// How the message box in front lays out its text: in how many lines, and how far the widest of
/// them goes beyond the box.
struct TextLines {
    int lines = 0;
    qreal overflow = 0;
};

TextLines shownText() {
    const auto* label = Clerk::front().findChild<QLabel*>("MessageText");
    if (label == nullptr) throw std::runtime_error("the message box shows no text");
    QTextLayout layout(label->text(), label->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    const qreal width = label->contentsRect().width();
    TextLines shown;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
        ++shown.lines;
    }
    layout.endLayout();
    shown.overflow = widest - width;
    return shown;
}

TEST_F(Forms, AMessageShowsItsTextWholeAndCopiesItAsItIs) {
    const std::string path = R"(C:\Mis Datos\)" + std::string(180, 'c') + R"(\PL_EMPLE.DBF)";
    const struct {
        std::string text;
        bool oneLine;
    } messages[] = {
        {"Existen Mas de 99 horas extras, Verifique los dias extras  ", true},
        {"No existe " + path + ".", false},
    };
    for (const auto& message : messages) {
        const std::string& text = message.text;
        sample->ok.onClick([&] { tell({text, "Error del programa"}); });
        clerk.click("ok");
        // Every line that the box lays out fits in it, however long a word of it.
        const TextLines shown = clerk.look(shownText);
        EXPECT_LE(shown.overflow, 0) << text;
        EXPECT_EQ(shown.lines == 1, message.oneLine) << text;
#ifdef _WIN32
        // Ctrl+C copies the box's title, text and buttons, and a path in it must name its file.
        clerk.press("Ctrl+C");
        EXPECT_THAT(clerk.look([] { return QGuiApplication::clipboard()->text().toStdString(); }),
                    testing::HasSubstr("---\n" + text + "\n---"));
#endif
        EXPECT_EQ(clerk.dismiss().text, text);
    }
}

TEST_F(Forms, AScreensLastMessageStandsOverTheWindowBeneathOnceTheScreenHasGone) {
    // Closed after its message, a screen at times left the keys with no window under Wine.
    const Message done{"Hecho.", "Muestra"};
    const auto beneath = [&] { return clerk.look([] { return Clerk::front().parentWidget(); }); };
    sample->ok.onClick([&] {
        Sample inner;
        inner.ok.onClick([&] { inner.finish(done); });
        inner.run();
    });
    clerk.click("ok");
    clerk.click("ok");
    EXPECT_EQ(beneath(), sample);
    EXPECT_EQ(clerk.dismiss(), done);
    EXPECT_TRUE(clerk.look([&] { return sample->isActiveWindow(); }));

    sample->ok.onClick([&] { sample->finish(done); });
    clerk.click("ok");
    EXPECT_EQ(beneath(), desk.get());
    EXPECT_EQ(clerk.dismiss(), done);
    EXPECT_TRUE(clerk.look([&] { return desk->isActiveWindow(); }));
}

TEST_F(Forms, AScreenThatFinishesOnYesGoesWithTheBoxAndComesBackWhenItsWorkFails) {
    const Message question{"¿Seguro?", "Muestra", Icon::question};
    bool worked = false;
    bool shownAsTheBoxWent = true;
    const auto askAndFail = [&](bool fails) {
        worked = false;
        sample->ok.onClick([&, fails] {
            sample->finishOnYes(question, [&, fails] {
                worked = true;
                if (fails) throw fileMissing("PL_CODIG.DBF");
            });
        });
        clerk.click("ok");
        clerk.look([&] {
            QObject::connect(&dynamic_cast<QDialog&>(Clerk::front()), &QDialog::finished,
                             [&] { shownAsTheBoxWent = sample->isVisible(); });
        });
    };

    askAndFail(false);
    EXPECT_EQ(clerk.answer(Answer::no), question);
    EXPECT_TRUE(shownAsTheBoxWent);
    EXPECT_FALSE(worked);

    askAndFail(true);
    clerk.answer(Answer::yes);
    EXPECT_FALSE(shownAsTheBoxWent);
    EXPECT_EQ(clerk.dismiss().text, "No existe PL_CODIG.DBF.");
    EXPECT_TRUE(worked);
    EXPECT_TRUE(clerk.look([&] { return sample->isVisible() && sample->isActiveWindow(); }));

    askAndFail(false);
    clerk.answer(Answer::yes);
    EXPECT_FALSE(shownAsTheBoxWent);
    EXPECT_TRUE(worked);
    EXPECT_TRUE(clerk.look([&] { return desk->isActiveWindow(); }));
}

}  // namespace
}  // namespace xud
