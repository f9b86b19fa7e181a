/*
 * Keeps the tags of a table as trees in one index file and visits rows in their order. Two flags
 * steer it: inStep_ says that the trees agree with the rows once the waiting entries are in, and
 * written_ that there are changes to bring to the file. Each walk calls catchUp() first, which
 * inserts what waits or rebuilds the file; if nothing was written and the index is out of step,
 * the entries are sorted in memory instead. finish() comes last, since its seal depends on the
 * final row count and file size.
 */
#include "platform/tables/tag_set.h"

#include <algorithm>

#include "platform/tables/bytes.h"

namespace xud {
namespace {

constexpr std::size_t headerLength = 1024;
constexpr std::size_t poolOffset = 512;
constexpr std::size_t nameLength = 10;
constexpr NodeFormat directoryFormat{nameLength, ' '};

constexpr std::uint8_t uniqueOption = 0x01;
constexpr std::uint8_t nullPrefixOption = 0x02;
constexpr std::uint8_t filterOption = 0x08;
constexpr std::uint8_t tagOptions = 0x60;
constexpr std::uint8_t directoryOptions = 0xE0;

// Other programs count their changes in these four bytes of the file header. We leave a seal there,
// which is broken by their next write, and fits neither a table with another number of rows nor an
// index of another length.
constexpr std::size_t sealOffset = 8;

std::string sealFor(std::uint32_t rowCount, std::uint64_t fileSize) {
    return littleEndian(4, 0x56445558 ^ rowCount ^ (fileSize * 0x9E3779B97F4A7C15 >> 32));
}

std::string headerFor(const std::string& key, std::size_t keyLength, std::uint8_t options) {
    std::string header(headerLength, '\0');
    putLittleEndian(header, 12, 2, keyLength);
    putLittleEndian(header, 14, 1, options);
    putLittleEndian(header, 15, 1, 1);
    putLittleEndian(header, 504, 2, key.size() + 1);
    putLittleEndian(header, 506, 2, 1);
    putLittleEndian(header, 510, 2, key.size() + 1);
    // At most 510 characters go in, so zeros always follow the key and readDirectory() can take it
    // as a C string.
    key.copy(header.data() + poolOffset, headerLength - poolOffset - 2);
    return header;
}

}  // namespace

TagSet::TagSet(StagedFile& file, RowStore& rows, const std::vector<Tag>& declared, Damage damage)
    : file_(file), rows_(rows) {
    try {
        if (rows_.header().hasIndex && file_.size() != 0) readDirectory();
    } catch (const Error& error) {
        if (damage == Damage::throws || error.kind() != Error::Kind::damaged) throw;
        // The seal may have matched before the damage was met, so that verdict is withdrawn.
        inStep_ = false;
    }
    for (const Tag& tag : declared) declare(tag);
}

void TagSet::readDirectory() {
    inStep_ = file_.read(sealOffset, 4) == sealFor(rows_.header().rowCount, file_.size());

    std::vector<IndexEntry> directory;
    IndexTree(file_, 0, directoryFormat).walk({}, [&](const IndexEntry& entry) {
        directory.push_back(entry);
        return true;
    });
    // The walk yields the tags by name. A rebuild puts each header at the end of the growing file,
    // so sorting by offset restores the order of creation.
    std::ranges::sort(directory, {}, &IndexEntry::position);

    for (const IndexEntry& entry : directory) {
        const std::string header = file_.read(entry.position, headerLength);
        const std::uint8_t options = byteAt(header, 14);
        // A tag with a filter, a null prefix or a nonzero value at 502 is not kept up here: it is
        // left out, and the next rebuild drops it from the file.
        const bool isPlain = (options & (filterOption | nullPrefixOption)) == 0 &&
                             littleEndianAt(header, 502, 2) == 0;
        const Tag tag{fromCodePage(trimmedView(entry.key)), header.c_str() + poolOffset,
                      (options & uniqueOption) != 0};
        const auto form = KeyForm::parse(tag.key, *rows_.header().structure);
        if (form && isPlain && form->length() == littleEndianAt(header, 12, 2)) {
            members_.push_back({tag, *form, entry.position});
        } else {
            inStep_ = false;
        }
    }
}

// A key that does not parse leaves the tags as they are. A new tag, or one whose key or uniqueness
// differs from the file's, has header 0 until a rebuild places it; clearing inStep_ keeps its tree
// from being used before that.
void TagSet::declare(const Tag& tag) {
    const auto form = KeyForm::parse(tag.key, *rows_.header().structure);
    if (!form) return;
    const auto namesake = std::ranges::find_if(members_, [&](const Member& member) {
        return equalIgnoringCase(member.tag.name, tag.name);
    });
    if (namesake == members_.end()) {
        members_.push_back({tag, *form});
    } else if (!equalIgnoringCase(namesake->tag.key, tag.key) ||
               namesake->tag.unique != tag.unique) {
        *namesake = {tag, *form};
    } else {
        return;
    }
    inStep_ = false;
}

std::vector<Tag> TagSet::tags() const {
    std::vector<Tag> all;
    all.reserve(members_.size());
    for (const Member& member : members_) all.push_back(member.tag);
    return all;
}

const TagSet::Member& TagSet::named(std::string_view tag) const {
    for (const Member& member : members_) {
        // An empty name stands for the first tag.
        if (tag.empty() || equalIgnoringCase(member.tag.name, tag)) return member;
    }
    throw Error(Error::Kind::missing, "La tabla " + rows_.header().structure->source() +
                                          " no tiene el índice " + std::string(tag) + ".");
}

IndexTree TagSet::treeOf(const Member& member) {
    return {file_, member.header, {member.form.length(), member.form.trail()}};
}

// Deleted rows get entries too, and visitRow() passes over them later. In a unique tag the first
// of each run of equal keys stays: (A,1), (A,4), (B,2) become (A,1), (B,2).
std::vector<IndexEntry> TagSet::entriesFromRows(const Member& member) {
    std::vector<IndexEntry> entries;
    entries.reserve(rows_.header().rowCount);
    rows_.scan(RowStore::Deleted::shown, [&](const Row& row) {
        entries.push_back({member.form.keyOf(row), row.position()});
        return true;
    });
    std::stable_sort(entries.begin(), entries.end());  // quicker on rows that come in sorted runs
    if (member.tag.unique) {
        const auto sameKey = [](const IndexEntry& a, const IndexEntry& b) {
            return a.key == b.key;
        };
        entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
    }
    return entries;
}

void TagSet::walkFrom(const Member& member, const std::string& key,
                      const IndexTree::Visitor& visit) {
    catchUp();
    if (inStep_) return treeOf(member).walk(key, visit);
    for (const IndexEntry& entry : entriesFromRows(member)) {
        if (entry.key >= key && !visit(entry)) return;
    }
}

bool TagSet::visitRow(const Member& member, const IndexEntry& entry,
                      const RowStore::Visitor& visit) {
    // The key is worked out anew from the row, so an entry that points outside the table or at a
    // row with another key is reported as damage. For a deleted row the answer is true, which lets
    // the walk go on.
    if (entry.position >= 1 && entry.position <= rows_.header().rowCount) {
        const Row row = rows_.read(entry.position);
        if (member.form.keyOf(row) == entry.key) return RowStore::isDeleted(row) || visit(row);
    }
    throw fileDamaged(file_.path(), "el índice debe reconstruirse");
}

void TagSet::walk(std::string_view tag, const RowStore::Visitor& visit) {
    const Member& member = named(tag);
    walkFrom(member, {}, [&](const IndexEntry& entry) { return visitRow(member, entry, visit); });
}

void TagSet::walk(std::string_view tag, const Value& key, const RowStore::Visitor& visit) {
    const Member& member = named(tag);
    const std::string sought = member.form.keyOf(key);
    // The walk starts at the first entry not below the key, and the first different key ends it:
    // 0007 takes in the entries of 0007 and stops at 0008.
    walkFrom(member, sought, [&](const IndexEntry& entry) {
        return entry.key == sought && visitRow(member, entry, visit);
    });
}

void TagSet::walkBackwards(std::string_view tag, const RowStore::Visitor& visit) {
    const Member& member = named(tag);
    const auto visitEntry = [&](const IndexEntry& entry) { return visitRow(member, entry, visit); };
    catchUp();
    if (inStep_) return treeOf(member).walkBackwards(visitEntry);
    const std::vector<IndexEntry> entries = entriesFromRows(member);
    for (auto entry = entries.rbegin(); entry != entries.rend() && visitEntry(*entry);) ++entry;
}

void TagSet::rowAppended(const Row& row) {
    written_ = true;
    // Out of step there is nothing to record, as the rebuild reads the rows themselves.
    if (!inStep_) return;
    for (Member& member : members_) {
        IndexEntry entry{member.form.keyOf(row), row.position()};
        if (!member.tag.unique) {
            member.waiting.push_back(std::move(entry));
            continue;
        }
        // Only the tree can tell whether a key is taken, so entries of a unique tag never wait.
        // The first entry at or after the key decides; if it has the same key, the earlier row
        // keeps it.
        bool repeated = false;
        treeOf(member).walk(entry.key, [&](const IndexEntry& next) {
            repeated = next.key == entry.key;
            return false;
        });
        if (!repeated) treeOf(member).insert(entry);
    }
}

void TagSet::rowReplaced(const Row& old, const Row& row) {
    written_ = true;
    for (Member& member : members_) {
        if (!inStep_) return;
        const IndexEntry before{member.form.keyOf(old), old.position()};
        IndexEntry after{member.form.keyOf(row), row.position()};
        if (before == after) continue;
        // In a unique tag another row may inherit the old key, and only the rows know which.
        if (member.tag.unique) return invalidate();
        // The old entry may still be waiting, as when a row is appended and then changed before
        // any walk. The waiting ones then go in and the erasure is tried again; a second failure
        // means that tree and rows disagree, and leaves the index to be rebuilt.
        if (!treeOf(member).erase(before)) {
            insertWaiting(member);
            inStep_ = treeOf(member).erase(before);
        }
        member.waiting.push_back(std::move(after));
    }
}

void TagSet::invalidate() {
    written_ = true;
    inStep_ = false;
}

// Must be called in step, since it ends by saying so. If an insertion throws midway, the flag
// stays down and the next catchUp() rebuilds.
void TagSet::insertWaiting(Member& member) {
    inStep_ = false;  // until all of them are in
    std::sort(member.waiting.begin(), member.waiting.end());
    treeOf(member).insert(member.waiting);
    member.waiting.clear();
    inStep_ = true;
}

/// Stages all that the writes so far mean for the file. A mere reader leaves it as it is.
void TagSet::catchUp() {
    if (!written_) return;
    if (!inStep_) rebuild();
    for (Member& member : members_) insertWaiting(member);
}

// The directory is begun first, at offset 0. Each tag then needs its header placed before its tree
// can be built, and enters the directory last.
void TagSet::rebuild() {
    file_.resize(0);
    file_.write(0, headerFor({}, nameLength, directoryOptions));
    IndexTree directoryTree(file_, 0, directoryFormat);
    directoryTree.build({});

    for (Member& member : members_) {
        member.header = static_cast<std::uint32_t>(file_.size());
        file_.write(member.header, headerFor(member.tag.key, member.form.length(),
                                             tagOptions | (member.tag.unique ? uniqueOption : 0)));
        // The rows already contain what was waiting, and inserting it again would double the
        // entries.
        member.waiting.clear();
        treeOf(member).build(entriesFromRows(member));

        std::string name = toCodePage(upper(member.tag.name));
        name.resize(nameLength, ' ');
        directoryTree.insert(IndexEntry{name, member.header});
    }
    inStep_ = true;
}

// Also sets the table's index flag, which TableHeader::write() must store afterwards.
void TagSet::finish() {
    if (members_.empty()) {
        if (rows_.header().hasIndex) file_.resize(0);
        rows_.header().hasIndex = false;
        return;
    }
    // Makes catchUp() act even when no row was written, so that an index out of step is rebuilt
    // now.
    written_ = true;
    catchUp();
    rows_.header().hasIndex = true;
    const std::string seal = sealFor(rows_.header().rowCount, file_.size());
    if (file_.read(sealOffset, seal.size()) != seal) file_.write(sealOffset, seal);
}

}  // namespace xud
