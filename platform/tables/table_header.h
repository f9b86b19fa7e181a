#pragma once

#include <cstdint>
#include <memory>

#include "platform/tables/staged_file.h"
#include "platform/tables/structure.h"

namespace xud {

/// The head of a .DBF file.
struct TableHeader {
    std::shared_ptr<const Structure> structure;
    std::uint32_t length = 0;    ///< The offset of the first row.
    std::uint32_t rowCount = 0;  ///< Deleted rows included.
    bool hasIndex = false;

    /// Throws when the file is not a whole table. The structure is read only the first time.
    void read(StagedFile& file);
    /// Writes the row count, the index flag and the date of the change, and ends the file there.
    void write(StagedFile& file) const;
    /// Makes the file an empty table.
    static TableHeader create(StagedFile& file, const Structure& structure);

    std::uint64_t offsetOf(std::uint64_t position) const {
        return length + (position - 1) * structure->rowLength();
    }
};

}  // namespace xud
