#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/system/folder.h"

namespace xud {

/// A step whose journals cannot tell how to undo it: its tables stay as they are, and every reader
/// of them is told what to do. The message names the journal that is damaged, missing or of
/// another step, or that another version of the system wrote.
class DamagedStep : public Error {
public:
    DamagedStep(const std::string& message, Path journal, std::vector<std::string> tables,
                Origin origin = Origin::here())
        : Error(Kind::damaged, message, origin),
          journal_(std::move(journal)),
          tables_(std::move(tables)) {}

    const Path& journal() const { return journal_; }
    /// The leader first; only the journal's own table when the step cannot be read.
    const std::vector<std::string>& tables() const { return tables_; }

private:
    Path journal_;
    std::vector<std::string> tables_;
};

/// What the user is to do to put back the tables of such a step, in `folder`: a sentence or more,
/// each with its full stop. Each program knows where its tables can be found whole, and says so
/// once, before it opens any.
using Remedy =
    std::function<std::string(const Folder& folder, const std::vector<std::string>& tables)>;
void setRemedy(Remedy remedy);
/// The program's words, or else `putBackACopy`.
std::string remedyFor(const Folder& folder, const std::vector<std::string>& tables);
/// A copy kept elsewhere, for the journals leave no other way.
std::string putBackACopy(const Folder& folder, const std::vector<std::string>& tables);

/// The journals of those tables that are in `folder`, as "A.JNL".
std::vector<std::string> journalsOf(const Folder& folder, const std::vector<std::string>& tables);

/// "A", "A y B", "A, B y C".
std::string listed(const std::vector<std::string>& names);

}  // namespace xud
