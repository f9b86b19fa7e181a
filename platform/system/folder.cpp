#include "platform/system/folder.h"

#include <algorithm>
#include <random>

#include "platform/values/text.h"

namespace xud {
namespace {

bool matches(std::string_view name, std::string_view mask) {
    if (mask.empty()) return name.empty();
    if (mask.front() == '*') {
        return matches(name, mask.substr(1)) || (!name.empty() && matches(name.substr(1), mask));
    }
    return !name.empty() && name.front() == mask.front() && matches(name.substr(1), mask.substr(1));
}

constexpr std::string_view uniqueLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t uniqueLength = 8;
constexpr std::string_view passingExtension = ".TMP";
/// Held by the writer of a passing file, far beyond anything that the file may hold.
constexpr ByteRange passingLock{std::uint64_t{1} << 39, 1};

/// Whether a name is one that `replace` gives to a passing file.
bool isPassingName(std::string_view name) {
    return name.size() == uniqueLength + passingExtension.size() && name.front() == '_' &&
           name.substr(1, uniqueLength - 1).find_first_not_of(uniqueLetters) ==
               std::string_view::npos &&
           name.ends_with(passingExtension);
}

/// Absolute, and without a final separator.
Path normalised(const Path& path) {
    std::error_code cause;
    const Path full = std::filesystem::absolute(path, cause).lexically_normal();
    if (cause) throw Error(Error::Kind::invalid, "\"" + toText(path) + "\" no es una ruta válida.");
    return full.has_filename() ? full : full.parent_path();
}

}  // namespace

Folder::Folder(const Path& path, FileSystem& system) : path_(normalised(path)), system_(&system) {}

Folder Folder::current() {
    return Folder(std::filesystem::current_path());
}

Folder Folder::at(std::string_view typed) const {
    Folder asTyped(path_ / toPath(typed), *system_);
    if (asTyped.exists() || !isPlainName(asTyped.name())) return asTyped;
    return at(toText(asTyped.parent().path())).sub(asTyped.name());
}

bool Folder::exists() const {
    return system_->kindOf(path_) == EntryKind::folder;
}

bool Folder::isSameAs(const Folder& other) const {
    std::error_code missing;
    return std::filesystem::equivalent(path_, other.path_, missing);
}

const Folder& Folder::make() const {
    system_->makeFolder(path_);
    system_->syncFolder(path_.parent_path());
    return *this;
}

void Folder::remove() const {
    system_->remove(path_);
}

void Folder::moveTo(const Folder& to) const {
    system_->rename(path_, to.path_);
    system_->syncFolder(to.path_.parent_path());
}

Path Folder::pathOf(std::string_view name) const {
    if (!isPlainName(name)) {
        throw Error(Error::Kind::invalid,
                    "\"" + std::string(name) + "\" no es un nombre válido de archivo o carpeta.");
    }
    Path asGiven = path_ / toPath(name);
    if (system_->kindOf(asGiven) != EntryKind::none) return system_->spellingOf(asGiven);
    if (!exists()) return asGiven;
    for (const Path& entry : system_->list(path_)) {
        if (equalIgnoringCase(toText(entry.filename()), name)) return entry;
    }
    return asGiven;
}

bool Folder::hasFile(std::string_view name) const {
    return system_->kindOf(pathOf(name)) == EntryKind::file;
}

std::vector<std::string> Folder::files(std::string_view mask) const {
    std::vector<std::string> names;
    for (const Path& entry : system_->list(path_)) {
        std::string name = toText(entry.filename());
        if (matches(upper(name), upper(mask)) && system_->kindOf(entry) == EntryKind::file) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::vector<Folder> Folder::folders() const {
    std::vector<Folder> found;
    for (const Path& entry : system_->list(path_)) {
        if (system_->kindOf(entry) == EntryKind::folder) found.emplace_back(entry, *system_);
    }
    return found;
}

std::string Folder::read(std::string_view name) const {
    const auto file = system_->open(pathOf(name), OpenMode::read);
    std::string content(file->size(), '\0');
    content.resize(file->read(0, content));
    return content;
}

template <class Fill>
void Folder::replace(std::string_view name, Fill fill) const {
    if (!exists()) throw fileMissing(path_);
    const Path target = pathOf(name);
    const Path passing = path_ / (uniqueName() + std::string(passingExtension));
    try {
        const auto file = system_->open(passing, OpenMode::create);
        // Held until it has taken its name, so that nobody takes it for a leftover. It is new, so
        // nobody else can hold it.
        file->tryLock(passingLock, LockMode::exclusive);
        fill(*file, passing);
        file->sync();
        system_->rename(passing, target);
    } catch (const Error&) {
        ifPossible([&] { system_->remove(passing); });
        throw;
    }
    system_->syncFolder(path_);
}

void Folder::write(std::string_view name, std::string_view content) const {
    replace(name, [&](File& file, const Path&) { file.write(0, content); });
}

void Folder::copyAs(std::string_view name, const Folder& to, std::string_view newName) const {
    const Path sourcePath = pathOf(name);
    const auto source = system_->open(sourcePath, OpenMode::read);
    to.replace(newName, [&](File& copy, const Path& copyPath) {
        std::string buffer(std::size_t{1} << 18, '\0');
        std::uint64_t offset = 0;
        while (const std::size_t count = source->read(offset, buffer)) {
            copy.write(offset, {buffer.data(), count});
            offset += count;
        }
        system_->copyPermissions(sourcePath, copyPath);
    });
}

void Folder::erase(std::string_view name) const {
    system_->remove(pathOf(name));
}

void Folder::eraseLeftovers() const {
    if (!exists()) return;
    for (const std::string& name : files()) {
        if (!isPassingName(name)) continue;
        const Path path = pathOf(name);
        try {
            const auto file = system_->open(path, OpenMode::read);
            if (file->tryLock(passingLock, LockMode::shared)) system_->remove(path);
        } catch (const Error& error) {
            // Its writer has given it its name meanwhile.
            if (error.kind() != Error::Kind::missing) throw;
        }
    }
}

void Folder::requireWritable() const {
    const EntryKind kind = system_->kindOf(path_);
    if (kind == EntryKind::none) throw fileMissing(path_);
    if (kind != EntryKind::folder) {
        throw Error(Error::Kind::invalid, toText(path_) + " no es una carpeta.");
    }
    const Path trial = path_ / (uniqueName() + std::string(passingExtension));
    try {
        system_->open(trial, OpenMode::create);
    } catch (const Error& error) {
        throw Error(error.kind(), "No se puede escribir en la carpeta " + toText(path_) + ".");
    }
    system_->remove(trial);
}

bool isPlainName(std::string_view name) {
    // Windows drops final points and blanks, so ".. " would climb out as ".." does.
    return name.find_first_not_of(". ") != std::string_view::npos &&
           name.find_first_of("/\\:*?\"<>|") == std::string_view::npos &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

std::string uniqueName() {
    std::random_device random;
    std::string name = "_";
    while (name.size() < uniqueLength) name += uniqueLetters[random() % uniqueLetters.size()];
    return name;
}

}  // namespace xud
