#pragma once

#include <optional>
#include <vector>

#include "common/lock_retry.h"
#include "platform/tables/filled_row.h"
#include "platform/values/message.h"

namespace xud {

/// Where divisions are used: the tables whose rows name one, all by the same field for its code.
struct DivisionUse {
    std::vector<const Layout*> tables;
    WholeField code;
};

/// The divisions of a company-year folder. A division is a row of PL_DIVI, known by its code.
class Divisions {
public:
    static constexpr auto notFound = "Codigo no encontrado";

    Divisions(const Folder& yearFolder, const DivisionUse& use);

    Rows byCode() const;
    std::optional<Row> find(std::int64_t code) const;
    /// One above the highest; the code of a deleted division may come back.
    std::int64_t nextCode() const;

    /// Refuses a code that exists.
    Refusal add(const Row& division, const Waiting& waiting);
    /// Stores what `typed` changes of the division as `filled`, keeping what another user has
    /// stored since. Refuses a division that another user has deleted meanwhile, or of which both
    /// changed one value.
    SaveRefusal modify(const Row& typed, const FilledRow& filled, const Waiting& waiting);
    /// Refuses that too, and a division that a row of any table of its use names.
    Refusal remove(const Row& division, const Waiting& waiting);

private:
    bool isUsed(const Row& division) const;

    std::vector<Table> users_;
    WholeField userCode_;
    Table table_;
};

}  // namespace xud
