#include "payroll/exchange/archiver.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/system/process.h"

namespace xud {
namespace {

Error failed(const Path& archive, const std::string& cause) {
    return {Error::Kind::system, "No se pudo crear el archivo " + toText(archive) + ": " + cause};
}

/// A ZIP made in memory: tables are mostly blanks, and shrink to a small part of their size.
class Zip {
public:
    explicit Zip(Path path) : path_(std::move(path)) {
        check(archive_write_set_format_zip(zip_.get()));
        check(archive_write_set_bytes_per_block(zip_.get(), 0));
        check(archive_write_open(zip_.get(), &bytes_, nullptr, collect, nullptr));
    }

    void add(const std::string& name, std::string_view content) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(
            archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        archive_entry_set_mtime(entry.get(), std::time(nullptr), 0);
        archive_entry_set_size(entry.get(), std::ssize(content));
        check(archive_write_header(zip_.get(), entry.get()));
        while (!content.empty()) {
            const la_ssize_t taken = archive_write_data(zip_.get(), content.data(), content.size());
            check(taken > 0 ? ARCHIVE_OK : ARCHIVE_FATAL);
            content.remove_prefix(static_cast<std::size_t>(taken));
        }
    }

    const std::string& finish() {
        check(archive_write_close(zip_.get()));
        return bytes_;
    }

private:
    static la_ssize_t collect(archive*, void* bytes, const void* more, std::size_t count) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(more), count);
        return static_cast<la_ssize_t>(count);
    }

    void check(int status) const {
        if (status < ARCHIVE_WARN) throw failed(path_, "falló la compresión.");
    }

    Path path_;
    std::string bytes_;
    std::unique_ptr<archive, decltype(&archive_write_free)> zip_{archive_write_new(),
                                                                 archive_write_free};
};

void packAsZip(const ArchiveOrder& order, const std::string& file) {
    Zip zip(order.destination.pathOf(file));
    for (const std::string& mask : order.masks) {
        for (const std::string& name : order.source.files(mask)) {
            zip.add(name, order.source.read(name));
        }
    }
    order.destination.write(file, zip.finish());
}

void packWith(const Path& program, const ArchiveOrder& order, const Waiting& waiting) {
    const Path archive = order.destination.pathOf(order.name);
    Command command{program, {"A"}, order.source.path()};
    if (order.inVolumes) command.arguments.emplace_back("-V");
    command.arguments.push_back(toText(archive));
    command.arguments.insert(command.arguments.end(), order.masks.begin(), order.masks.end());

    const auto volumes = [&] { return order.destination.files(order.name + "*.RAR"); };
    const std::vector<std::string> earlier = volumes();
    Process process(command);
    while (!process.status()) waiting();

    // Even its mildest warning means that a file was left out.
    const int status = process.wait();
    if (status == 0 && !volumes().empty()) return;
    for (const std::string& volume : volumes()) {
        if (std::ranges::binary_search(earlier, volume)) continue;
        ifPossible([&] { order.destination.erase(volume); });
    }
    throw failed(archive, toText(program.filename()) + " terminó sin completarlo (código " +
                              std::to_string(status) + ").");
}

}  // namespace

Archiver::Archiver() : program_(findInstalledProgram("WINRAR.EXE", "WinRAR")) {}

void Archiver::pack(const ArchiveOrder& order, const Waiting& waiting) const {
    if (program_) return packWith(*program_, order, waiting);
    packAsZip(order, order.name + extension());
}

}  // namespace xud
