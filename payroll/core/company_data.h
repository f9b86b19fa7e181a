#pragma once

#include <string>
#include <vector>

#include "common/lock_retry.h"
#include "platform/tables/filled_row.h"

namespace xud {

/// What can be edited of the company-year record.
struct CompanyData {
    std::string name;
    std::string address;
    std::int64_t telephone = 0;
    std::int64_t nit = 0;
    std::string city;
    std::string employerNumber;

    std::string representative;
    std::string representativeTitle;
    int documentType = 0;  ///< An entry of `representativeDocumentTypes`, from 1; 0 for none.
    std::int64_t documentNumber = 0;
    int placeOfIssue = 0;  ///< An entry of `placesOfIssue`, from 1; 0 for none.
};

/// "1-CI" to "5-Otro".
const std::vector<std::string>& representativeDocumentTypes();

/// The two tables of a company-year folder that hold the company's data.
class CompanyTables {
public:
    explicit CompanyTables(const Folder& yearFolder);

    /// What a screen is filled with. A later `save` stores what was changed since.
    CompanyData read();
    /// The year that names the folder; 0 when the record has none.
    int startYear() const;
    /// Writes the record and the NIT of the suite's settings, in one step: what `data` changes of
    /// what was read, keeping what another user has saved since. Where both changed one value it
    /// stores nothing, and the next `read` gives what is stored.
    SaveRefusal save(const CompanyData& data, const Waiting& waiting);

private:
    Row record() const;

    Table settings_;
    Table record_;
    std::optional<Row> read_;  ///< The record as it was read.
    std::optional<FilledRow> filled_;
};

}  // namespace xud
