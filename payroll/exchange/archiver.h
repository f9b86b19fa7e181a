#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/lock_retry.h"

namespace xud {

struct ArchiveOrder {
    Folder source;
    std::vector<std::string> masks;  ///< Of files directly in `source`, in any letter case.
    Folder destination;
    std::string name;  ///< Without an extension.
    bool inVolumes;    ///< The destination may be a removable disk that is too small for it all.
};

/// Makes archives: a RAR with WINRAR.EXE where that program is found, else a ZIP by itself.
class Archiver {
public:
    Archiver();

    /// With its point.
    std::string extension() const { return program_ ? ".RAR" : ".ZIP"; }
    /// The outside program passes over a file that anyone has open for writing.
    bool needsFilesClosed() const { return program_.has_value(); }

    /// Returns when the archive is complete, calling `waiting` while another program is at it. A
    /// failure throws `Error` and leaves no part of an archive.
    void pack(const ArchiveOrder& order, const Waiting& waiting) const;

private:
    std::optional<Path> program_;
};

}  // namespace xud
