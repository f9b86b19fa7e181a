#include "platform/workbook/spreadsheet_application.h"

#include <chrono>
#include <thread>

#include "platform/system/desktop.h"

namespace xud {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Nothing tells us when an application has read its file, so each is left for this long.
constexpr auto slowestStart = 15min;
constexpr auto timeToFail = 300ms;

void clearEarlierExports(const Folder& folder) {
    for (const std::string& name : folder.files("*.xlsx")) {
        const Path file = folder.pathOf(name);
        std::error_code inUse;  // such a file waits for the next time
        const fs::file_time_type written = fs::last_write_time(file, inUse);
        if (!inUse && written < fs::file_time_type::clock::now() - slowestStart) {
            fs::remove(file, inUse);
        }
    }
}

bool failsAtOnce(Process& application) {
    const auto deadline = std::chrono::steady_clock::now() + timeToFail;
    while (!application.status() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    return application.status().value_or(0) != 0;
}

}  // namespace

std::optional<SpreadsheetApplication> SpreadsheetApplication::find() {
    std::optional<Command> command = findSpreadsheetApplication();
    if (!command) return std::nullopt;
    return SpreadsheetApplication(std::move(*command));
}

void SpreadsheetApplication::show(const WorkbookLayout& layout, const Rows& rows) const {
    const Folder folder = privateFolder("XUD-VOQV-libros");
    clearEarlierExports(folder);
    const Path file = folder.pathOf("Libro" + uniqueName() + ".xlsx");
    writeWorkbook(file, layout, rows);

    Command command = command_;
    command.arguments.push_back(toText(file));
    command.workingFolder = folder.parent().path();  // it outlives us, and must not hold our folder
    Process application(command);
    if (failsAtOnce(application)) {
        throw Error(Error::Kind::system,
                    toText(command.program) + " no pudo abrir " + toText(file) + ".");
    }
}

}  // namespace xud
