#pragma once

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

// Each begins with the preview in front, and goes on through the printer prompt.

/// `setOptions` may touch the widgets of the prompt.
void printToFile(const Clerk& clerk, const Path& file,
                 const std::function<void()>& setOptions = {});
PrintedText printToPdf(const Clerk& clerk);
void cancelPrint(const Clerk& clerk);

}  // namespace xud
