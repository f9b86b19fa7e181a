#include <gmock/gmock.h>

#include <QPrinterInfo>

#include "platform/reports/printer.h"
#include "tests/support/screens/clerk.h"

namespace xud::report {
namespace {

/// One page with one line.
class Note : public Report {
public:
    std::string title() const override { return "Nota"; }
    QSizeF leastRoom() const override { return {100, 20}; }
    Bands bands(QSizeF) const override {
        return {{},
                {{10,
                  [](Canvas& canvas) {
                      canvas.text({0, 0, 50, 10}, "Nota", Type{10});
                  }}},
                {}};
    }
};

// The tests run where Windows has no printer.
TEST(PrinterDialogs, WithNoPrinterOfWindowsSaySo) {
    Clerk clerk;
    ASSERT_TRUE(clerk.look([] { return QPrinterInfo::availablePrinterNames().isEmpty(); }));
    const Message none{"No hay ninguna impresora instalada en este computador.", "Imprimir",
                       Icon::information};
    const Note note;
    auto printer = std::make_unique<Printer>(letterPortrait());

    clerk.act([&] { printer->previewThenPrint(note); });
    EXPECT_EQ(clerk.screen(), "vista_previa");
    clerk.type("\n");
    EXPECT_EQ(clerk.dismiss(), none);

    clerk.act([&] { printer->setUpPage(); });
    EXPECT_EQ(clerk.dismiss(), none);
    clerk.closeEverything();
    clerk.look([&] { printer.reset(); });
}

}  // namespace
}  // namespace xud::report
