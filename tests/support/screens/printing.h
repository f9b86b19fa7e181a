#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/folder.h"
#include "tests/support/screens/clerk.h"

namespace xud {

/// The text of a PDF file as poppler reads it, with every run of blanks made one.
class PrintedText {
public:
    explicit PrintedText(const Path& file);

    const std::vector<std::string>& pages() const { return pages_; }
    const std::string& whole() const { return whole_; }
    int count(const std::string& text) const;
    /// The first line that has the text; nothing when none has.
    std::string lineWith(const std::string& text) const;

private:
    std::vector<std::string> pages_;
    std::string whole_;
};

/// Leaves out the rest of a test that goes through the printer prompt, where that is the system's
/// own: on Windows, whose dialog the offscreen platform never shows, and no clerk could answer.
#ifdef _WIN32
#define SKIP_THE_NATIVE_PRINTER_PROMPT() GTEST_SKIP() << "the printer prompt is the system's own"
#else
#define SKIP_THE_NATIVE_PRINTER_PROMPT() static_cast<void>(0)
#endif

// Each begins with the preview in front, and goes on through the printer prompt.

/// `setOptions` may touch the widgets of the prompt.
void printToFile(const Clerk& clerk, const Path& file,
                 const std::function<void()>& setOptions = {});
PrintedText printToPdf(const Clerk& clerk);
void cancelPrint(const Clerk& clerk);

}  // namespace xud
