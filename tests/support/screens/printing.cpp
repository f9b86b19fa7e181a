#include "tests/support/screens/printing.h"

#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "platform/forms/qt_text.h"
#include "platform/values/text.h"
#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

bool promptIsUp(const Clerk& clerk) {
    return clerk.look([] { return Clerk::front().inherits("QPrintDialog"); });
}

void leavePreview(const Clerk& clerk) {
    if (clerk.screen() != "vista_previa") {
        throw std::runtime_error("expected the preview, not \"" + clerk.screen() + '"');
    }
    clerk.type("\n");
    clerk.waitUntil([&] { return promptIsUp(clerk); });
}

}  // namespace

PrintedText::PrintedText(const Path& file) {
    for (const char c : outputOf({"pdftotext", "-layout", toText(file), "-"})) {
        if (c != ' ' || !whole_.ends_with(' ')) whole_ += c;
    }
    pages_ = split(whole_, '\f');
    pages_.pop_back();
}

int PrintedText::count(const std::string& text) const {
    return static_cast<int>(toQt(whole_).count(toQt(text)));
}

std::string PrintedText::lineWith(const std::string& text) const {
    for (const std::string& line : linesOf(whole_)) {
        if (line.find(text) != std::string::npos) return trimmed(line);
    }
    return {};
}

void printToFile(const Clerk& clerk, const Path& file, const std::function<void()>& setOptions) {
    leavePreview(clerk);
    clerk.look([&] {
        auto& printers = dynamic_cast<QComboBox&>(Clerk::find("printers"));
        printers.setCurrentIndex(printers.count() - 1);  // the last one is the PDF file
        dynamic_cast<QLineEdit&>(Clerk::find("filename")).setText(toQt(toText(file)));
        if (setOptions) setOptions();
    });
    clerk.type("\n");
}

PrintedText printToPdf(const Clerk& clerk) {
    const TempFolder folder;
    printToFile(clerk, folder.pathOf("impreso.pdf"));
    return PrintedText(folder.pathOf("impreso.pdf"));
}

void cancelPrint(const Clerk& clerk) {
    leavePreview(clerk);
    clerk.press("Esc");
}

}  // namespace xud
