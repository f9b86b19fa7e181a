/*
 * Carries the reads, locks, writes and commits of a table through one Opening, which a Table owns
 * and its locks point to. A read enters a Reading, which passes the gate and loads the header
 * unless the opening is already up to date. Under a table lock it stays up to date between calls,
 * so staged writes show in later reads until a commit seals tags and header and hands on the
 * files. A failed write or commit bars further writes until the lock goes. A row lock does its
 * read, change and commit in one pass behind the closed gate.
 */
#include "platform/tables/table.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/tables/damaged_step.h"
#include "platform/tables/tag_set.h"
#include "platform/values/text.h"

namespace xud {
namespace {

// Throws std::logic_error, not Error, so a caller's misuse passes by the handlers here that catch
// Error.
void expect(bool condition, const char* rule) {
    if (!condition) throw std::logic_error(rule);
}

// An empty std::function throws when called, so a missing filter is tested first and takes the
// row.
bool takes(const RowFilter& filter, const Row& row) {
    return !filter || filter(row);
}

// The visitor writes through a reference, so `found` must outlive the walk. Returning false ends
// the walk after one row; if no row comes, `found` stays empty.
RowStore::Visitor keepingFirst(std::optional<Row>& found) {
    return [&found](const Row& row) {
        found = row;
        return false;
    };
}

}  // namespace

/// What one opening knows of the files, and for how long that stays true: during one read, or
/// while it holds the table's lock.
class Table::Opening {
public:
    /// Keeps the files as they are, and the opening up to date with them, while it lives.
    class Reading {
    public:
        /// `begin` takes the gate: shared unless told otherwise.
        explicit Reading(Opening& opening,
                         RangeLock (TableFiles::*begin)() = &TableFiles::beginReading)
            : opening_(opening) {
            // Only the outermost reading of an opening that is not up to date takes the gate. A
            // scan inside a write finds the count at 1 and must not reload, which would drop the
            // staged rows.
            if (opening_.readings_ == 0 && !opening_.upToDate_) {
                // One wait for the gate and for those of the recovery that it may make first.
                const GateWait wait;
                gate_ = (opening_.files.*begin)();
                opening_.reload();
                // Without the table's lock another program may commit once the gate is released,
                // so what was loaded serves this reading only.
                opening_.upToDate_ = opening_.holdsTable();
            }
            // Counted last: if the gate or the reload throws, the destructor does not run, and the
            // count must not have risen.
            ++opening_.readings_;
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        ~Reading() {
            // The body runs before `gate_` is destroyed, so the files are let go while the gate is
            // still held.
            if (--opening_.readings_ == 0 && !opening_.holdsTable()) opening_.forget();
        }

    private:
        Opening& opening_;
        RangeLock gate_;
    };

    Opening(const Folder& folder, const std::string& name, Access access, std::vector<Tag> tags,
            bool creating = false)
        : files(folder, name, access, creating), declaredTags_(std::move(tags)) {}

    // The set is made on first use and kept until reload or forget, so `damage` counts only for
    // the call that makes it.
    TagSet& tags(TagSet::Damage damage = TagSet::Damage::throws) {
        if (!tags_) tags_.emplace(files.index(), rows, declaredTags_, damage);
        return *tags_;
    }

    /// Locks one row, or without a position the whole table.
    bool tryLock(std::optional<std::uint32_t> position = {}) {
        expect(!lock_ && readings_ == 0, "an opening takes one lock, and not while it is read");
        expect(!files.isReadOnly(), "a table opened to be read cannot be locked");
        lock_ = position ? files.tryLockRow(*position) : files.tryLockAllRows();
        // Remembered even if the lock was refused, which does no harm: holdsTable tests `lock_`
        // first.
        lockedRow_ = position;
        return static_cast<bool>(lock_);
    }

    // Staged changes go before the lock does, so nothing of them is left when another opening can
    // take it. Clearing `failed_` lets the next lock write again.
    void unlock() {
        forget();
        failed_ = false;
        lock_ = {};
    }

    /// Runs writes under the table's lock. If they fail, all that is uncommitted goes with them.
    template <class Writes>
    auto writing(Writes writes) {
        expect(holdsTable(), "a table is written under its lock");
        refuseIfFailed();
        try {
            const Reading reading(*this);
            return writes();
        } catch (...) {
            failed_ = true;
            // A write started inside another read, as from a scan's visitor, must not pull the
            // files from under it. The changes then stay staged, but `failed_` bars a commit, and
            // unlock or the refused commit drops them.
            if (readings_ == 0) forget();
            throw;
        }
    }

    /// For writes that move rows or drop them, and leave the index to be made anew.
    void reorganise(const std::function<bool()>& changeRows) {
        expect(files.isExclusive(), "a table is reorganised in exclusive use");
        expect(readings_ == 0, "a table is not reorganised while it is read");
        writing([&] {
            // Fetched before the rows change, and with damage ignored, so that a damaged index
            // does not stop the work that replaces it.
            TagSet& all = tags(TagSet::Damage::ignored);
            // False means that no row was changed: the index is kept and a later commit has
            // nothing to do.
            if (!changeRows()) return;
            all.invalidate();
            changed_ = true;
        });
    }

    void create(const Structure& structure) {
        const RangeLock gate = files.beginWriting();
        rows.create(structure);
        files.index().resize(0);
        // Marking the opening up to date keeps the next reading from reloading, which would
        // discard the new structure before it is committed. This relies on the table's lock being
        // held, as Table::create does.
        changed_ = upToDate_ = true;
    }

    Row rowFrom(const Row& source) {
        Row row(rows.header().structure);
        row.copyFrom(source, Row::Taking::asStored);
        return row;
    }

    void append(const Row& source) {
        // The tag set is fetched before the row is stored, and then told of it, so that it follows
        // the change instead of first being made after it.
        TagSet& all = tags();
        Row row = rowFrom(source);
        rows.append(row);
        all.rowAppended(row);
        changed_ = true;
    }

    // `old` must be the row as now stored, since both the rows and the tags use it to find what is
    // replaced. A change that leaves the row equal stages nothing.
    void update(const Row& old, const RowChange& change) {
        Row row = old;
        change(row);
        if (row == old) return;
        // The change may have assigned a row of another shape.
        if (row.structure_ != old.structure_) {
            // Starting from a copy of `old` gives the row this table's structure again before it
            // is stored.
            Row copy = old;
            copy.copyFrom(row, Row::Taking::asStored);
            row = std::move(copy);
        }
        TagSet& all = tags();
        rows.replace(old, row);
        all.rowReplaced(old, row);
        changed_ = true;
    }

    // The tags are not told: the row keeps its place in the file until the table is compacted, and
    // scans skip it by its mark.
    void markDeleted(const Row& row) {
        rows.markDeleted(row);
        changed_ = true;
    }

    void commit() {
        Opening* const alone[] = {this};
        commitTogether(alone);
    }

    /// Commits what each has written under its table's lock, as one step.
    static void commitTogether(std::span<Opening* const> openings) {
        for (const Opening* opening : openings) {
            expect(opening->readings_ == 0, "a table is not committed while it is read");
        }
        std::vector<TableFiles*> changed;
        try {
            // The readings and the commit are one step, which waits once.
            const GateWait wait;
            for (Opening* opening : openings) {
                opening->refuseIfFailed();
                if (!opening->changed_) continue;
                // A changed opening is always up to date here, so this takes no gate and reloads
                // nothing, which would lose the staged rows.
                const Reading reading(*opening);
                opening->seal();
                changed.push_back(&opening->files);
            }
            TableFiles::commitTogether(changed);
        } catch (...) {
            // One failure fails every opening of the step, also those that were sealed without
            // trouble or had no changes, so no part can be committed alone later.
            for (Opening* opening : openings) {
                opening->failed_ = true;
                opening->forget();
            }
            throw;
        }
        for (Opening* opening : openings) {
            // The staged state has served, and the next read loads the committed one. `failed_`
            // stays false, so the same lock can write on.
            if (opening->changed_) opening->forget();
        }
    }

    /// In capitals, which is how tables locked together are put in order.
    std::string name() { return upper(toText(files.data().path().stem())); }

    bool updateLockedRow(const RowChange& change) {
        // Inside another reading the one below would take no gate, and the row would be written
        // with the gate open.
        expect(readings_ == 0, "a row is not written while the table is read");
        // Others write other rows meanwhile, so everything happens behind the closed gate.
        const Reading reading(*this, &TableFiles::beginWriting);
        const std::uint32_t position = lockedRow_.value();
        // Positions count from 1. With a row count of 5, positions 1 to 5 pass, while 0 and 6
        // return false. The count was read behind this gate, so it includes rows that others have
        // just committed.
        if (position < 1 || position > rows.header().rowCount) return false;
        const Row old = rows.read(position);
        if (RowStore::isDeleted(old)) return false;
        update(old, change);
        // If the change left the row equal, nothing is staged, the commit below finds no changes,
        // and the result is still true.
        if (changed_) seal();
        // The gate is already held by `reading`, so this goes straight to the files' own commit;
        // commitTogether would take the gate itself.
        files.commit();
        return true;
    }

    TableFiles files;
    // Declared after `files`, which it is built on and must not outlive.
    RowStore rows{files};

private:
    // A row lock does not count, since others may commit other rows meanwhile.
    bool holdsTable() const { return lock_ && !lockedRow_; }

    void refuseIfFailed() {
        if (!failed_) return;
        throw Error(Error::Kind::invalid, "Los cambios de " + toText(files.data().path()) +
                                              " se descartaron por un error anterior.");
    }

    void reload() {
        tags_.reset();
        changed_ = false;
        // An erased table is cut to size 0 before its files are removed, so an empty data file
        // means that there is no table.
        if (files.data().size() == 0) throw fileMissing(files.data().path());
        rows.header().read(files.data());
    }

    // Leaves `failed_` and the lock as they are, so a failed opening goes on refusing after its
    // changes are gone.
    void forget() {
        files.discard();
        tags_.reset();
        changed_ = upToDate_ = false;
    }

    // Stages the tags and header beside the rows; nothing reaches the disk until the files are
    // committed. If rows were only marked deleted, the tag set may first be made here.
    void seal() {
        tags().finish();
        rows.header().write(files.data());
    }

    std::vector<Tag> declaredTags_;
    std::optional<TagSet> tags_;
    // Destroyed before `files`, whose data file it locks a range of.
    RangeLock lock_;
    std::optional<std::uint32_t> lockedRow_;
    // Set by a failed write or commit, and cleared only by unlock.
    bool failed_ = false;
    bool upToDate_ = false;
    bool changed_ = false;
    // Depth of nested readings: a scan inside a write makes it 2. Locking, committing and
    // reorganising demand 0.
    int readings_ = 0;
};

Table::Table(std::unique_ptr<Opening> opening) : opening_(std::move(opening)) {}
// Defined here, where Opening is complete, because unique_ptr needs the whole type to delete it.
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table::Table(const Folder& folder, const Layout& layout, Access access)
    : Table(std::make_unique<Opening>(folder, layout.name(), access, layout.tags())) {
    const Opening::Reading reading(*opening_);
    StagedFile& memo = opening_->files.memo();
    // An empty memo file counts as missing only if both the layout and the file have memo fields.
    // A table opened by name alone declares none and skips this test.
    if (layout.structure()->memoCount() != 0 &&
        opening_->rows.header().structure->memoCount() != 0 && memo.size() == 0) {
        throw fileMissing(memo.path());
    }
}

Table::Table(const Folder& folder, const std::string& name, Access access)
    : Table(folder, Layout(name, {}), access) {}

Table Table::create(const Folder& folder, const Layout& layout, const Rows& rows) {
    Table table(
        std::make_unique<Opening>(folder, layout.name(), Access::exclusive, layout.tags(), true));
    try {
        TableLock lock = table.tryLock().value();
        table.opening_->create(*layout.structure());
        table.append(rows);
        // Structure and rows go in this one commit, so an earlier table of that name stays whole
        // until it succeeds.
        lock.commit();
    } catch (const Error&) {
        // The lock went with the try block and dropped what was staged. Files are erased only if
        // the data file is empty, so an earlier table survives a failed replacement.
        ifPossible([&] { table.opening_->files.eraseIfEmpty(); });
        throw;
    }
    return table;
}

bool Table::exists(const Folder& folder, const std::string& name) {
    return TableFiles::exist(folder, name);
}

void Table::erase(const Folder& folder, const std::string& name) {
    if (folder.hasFile(name + ".DBF")) TableFiles(folder, name, Access::exclusive).erase();
}

std::vector<Error> Table::recoverIn(const Folder& folder) {
    // However many journals there are, a writer that hangs is waited for once.
    const GateWait wait;
    std::vector<Error> untouched;
    const auto tell = [&](const Error& error) {
        const auto same = [&](const Error& told) {
            return told.what() == std::string_view(error.what());
        };
        if (std::ranges::none_of(untouched, same)) untouched.push_back(error);
    };
    // Each table of a damaged step tells of it, and one that cannot read the step names only
    // itself: the user hears once of each journal, with all the tables that are known to be its.
    std::vector<std::pair<DamagedStep, std::size_t>> damaged;
    const auto tellDamage = [&](const DamagedStep& step) {
        const Error told(step.kind(), step.what(), step.origin());
        for (auto& [earlier, place] : damaged) {
            // Two reports are of one step if either the journal or the tables match. If the first
            // names only A and a later one of the same journal names A and B, the fuller text
            // takes the first one's place in the list.
            if (earlier.journal() != step.journal() && earlier.tables() != step.tables()) continue;
            if (step.tables().size() > earlier.tables().size()) {
                earlier = step;
                untouched[place] = told;
            }
            return;
        }
        damaged.emplace_back(step, untouched.size());
        untouched.push_back(told);
    };
    for (std::string name : folder.files("*.JNL")) {
        // Cuts at the last dot only, so A.B.JNL gives A.B.
        name.erase(name.rfind('.'));
        if (!folder.hasFile(name + ".DBF")) continue;
        try {
            std::optional<TableFiles> files;
            try {
                files.emplace(folder, name, Access::shared);
            } catch (const Error& error) {
                // Whoever holds it alone has recovered it on opening it.
                if (error.kind() != Error::Kind::inUse) throw;
                continue;
            }
            // Closing the gate is what recovers: beginWriting replays a journal left by a dead
            // writer before it returns. The gate stays held while the stray journal is asked for.
            const RangeLock gate = files->beginWriting();
            if (std::optional<Error> stray = files->strayJournal()) tell(*stray);
        } catch (const DamagedStep& step) {
            tellDamage(step);
        } catch (const Error& error) {
            // Only damage is collected. Another error, such as a gate that stays closed too long,
            // ends the run, and later journals are not tried.
            if (error.kind() != Error::Kind::damaged) throw;
            tell(error);
        }
    }
    return untouched;
}

std::string Table::name() const {
    return opening_->name();
}

// Takes no reading: the structure is that of the header as last loaded, which forget does not
// clear.
Layout Table::layoutAs(std::string name) const {
    std::vector<Field> fields;
    for (const Column& column : opening_->rows.header().structure->columns()) {
        if (column.isMemo()) {
            fields.emplace_back(column.name(), column.type(), 4);
        } else if (column.type() != '0') {
            fields.push_back(column);
        }
    }
    return {std::move(name), std::move(fields)};
}

std::vector<Tag> Table::tags() const {
    const Opening::Reading reading(*opening_);
    return opening_->tags().tags();
}

std::uint32_t Table::storedRowCount() const {
    const Opening::Reading reading(*opening_);
    return opening_->rows.header().rowCount;
}

Row Table::blankRow() const {
    return Row(opening_->rows.header().structure);
}

Row Table::rowFrom(const Row& source) const {
    return opening_->rowFrom(source);
}

Rows Table::rows(const RowFilter& filter) const {
    Rows found;
    scan([&](const Row& row) {
        if (takes(filter, row)) found.push_back(row);
    });
    return found;
}

std::optional<Row> Table::first(const RowFilter& filter) const {
    const Opening::Reading reading(*opening_);
    std::optional<Row> found;
    opening_->rows.scan(RowStore::Deleted::hidden, [&](const Row& row) {
        if (takes(filter, row)) found = row;
        // True goes on to the next row, so the scan stops right after the first one taken.
        return !found;
    });
    return found;
}

void Table::scan(const std::function<void(const Row&)>& visit) const {
    const Opening::Reading reading(*opening_);
    opening_->rows.scan(RowStore::Deleted::hidden, [&](const Row& row) {
        visit(row);
        return true;
    });
}

Rows Table::rowsBy(std::string_view tag) const {
    const Opening::Reading reading(*opening_);
    Rows found;
    opening_->tags().walk(tag, [&](const Row& row) {
        found.push_back(row);
        return true;
    });
    return found;
}

std::optional<Row> Table::seek(std::string_view tag, const Value& key) const {
    const Opening::Reading reading(*opening_);
    std::optional<Row> found;
    opening_->tags().walk(tag, key, keepingFirst(found));
    return found;
}

std::optional<Row> Table::lastBy(std::string_view tag) const {
    const Opening::Reading reading(*opening_);
    std::optional<Row> found;
    opening_->tags().walkBackwards(tag, keepingFirst(found));
    return found;
}

std::optional<TableLock> Table::tryLock() {
    if (!opening_->tryLock()) return std::nullopt;
    return TableLock(*opening_);
}

std::optional<RowLock> Table::tryLockRow(std::uint32_t position) {
    if (!opening_->tryLock(position)) return std::nullopt;
    return RowLock(*opening_);
}

void Table::append(const Row& row) {
    opening_->writing([&] { opening_->append(row); });
}

// Rows are written one by one but stand or fall together: if the third fails, the first two, still
// uncommitted, are dropped as well. An empty list does nothing and does not even check the lock.
void Table::append(const Rows& rows) {
    for (const Row& row : rows) append(row);
}

std::size_t Table::update(const RowFilter& filter, const RowChange& change) {
    std::size_t count = 0;
    opening_->writing([&] {
        // Nested in the reading of `writing`, so it passes no second gate and sees the rows as
        // staged so far.
        scan([&](const Row& row) {
            if (!takes(filter, row)) return;
            opening_->update(row, change);
            // Counts rows taken by the filter, also those that the change left equal.
            ++count;
        });
    });
    return count;
}

bool Table::updateFirst(const RowFilter& filter, const RowChange& change) {
    return opening_->writing([&] {
        const std::optional<Row> row = first(filter);
        if (row) opening_->update(*row, change);
        return row.has_value();
    });
}

std::size_t Table::markDeleted(const RowFilter& filter) {
    std::size_t count = 0;
    opening_->writing([&] {
        // Rows already marked are hidden from the scan, so a second call with the same filter does
        // not count them again.
        scan([&](const Row& row) {
            if (!takes(filter, row)) return;
            opening_->markDeleted(row);
            ++count;
        });
    });
    return count;
}

void Table::compact() {
    opening_->reorganise([&] { return opening_->rows.compact(); });
}

void Table::clear() {
    opening_->reorganise([&] {
        opening_->rows.clear();
        return true;
    });
}

void Table::rebuildTags() {
    // Reports a change though no row was touched, which is what makes the index be invalidated and
    // then written by the commit.
    opening_->reorganise([] { return true; });
}

void TableLock::commit() {
    opening_->commit();
}

TablesLock::TablesLock(std::vector<TableLock> locks) : locks_(std::move(locks)) {
    // The first leads the step, and is the same in every program.
    std::ranges::sort(locks_, {}, [](const TableLock& lock) { return lock.opening_->name(); });
}

void TablesLock::commit() {
    std::vector<Table::Opening*> openings;
    for (TableLock& lock : locks_) openings.push_back(lock.opening_.get());
    Table::Opening::commitTogether(openings);
}

// This deleter frees the lock and not the Opening, which belongs to the Table. unique_ptr skips it
// for null, so a lock that was moved from releases nothing.
void Table::Unlock::operator()(Opening* opening) const {
    opening->unlock();
}

bool RowLock::update(const RowChange& change) {
    return opening_->updateLockedRow(change);
}

}  // namespace xud
