#include "payroll/core/company_data.h"

#include "common/company_record.h"
#include "payroll/core/places_of_issue.h"
#include "payroll/core/tables.h"
#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

/// The entry without its number: "CI".
std::string documentTypeText(int entry) {
    return entry == 0 ? "" : representativeDocumentTypes().at(entry - 1).substr(2);
}

void fill(Row& row, const CompanyData& data) {
    const std::pair<TextField, std::string> texts[] = {
        {EMPRESA, data.name},
        {RAZON_S, data.name},
        {CIUDAD, data.city},
        {PAIS, "BOLIVIA"},
        {DIRECCION, data.address},
        {DIR, data.address},
        {PTRONAL, data.employerNumber},
        {NO_CNS, data.employerNumber},
        {NOM_RESP, data.representative},
        {TIT_RESP, data.representativeTitle},
        {TIPO_DOC, documentTypeText(data.documentType)},
        {LUG_EXP, placeOfIssueCode(data.placeOfIssue)},
    };
    for (const auto& [field, text] : texts) row.set(field, trimmedView(text));
    row.set(NO_TELF, data.telephone);
    row.set(NO_RUC, data.nit);
    row.set(NO_TIPODOC, data.documentType);
    row.set(CI, data.documentNumber);
}

}  // namespace

const std::vector<std::string>& representativeDocumentTypes() {
    static const std::vector<std::string> entries = {"1-CI", "2-RUN", "3-Pasaporte",
                                                     "4-Carnet de extranjero", "5-Otro"};
    return entries;
}

CompanyTables::CompanyTables(const Folder& yearFolder)
    : settings_(yearFolder, cn_codig::layout()), record_(yearFolder, recordLayout()) {}

Row CompanyTables::record() const {
    return {recordLayout(), record_.first().value_or(record_.blankRow())};
}

CompanyData CompanyTables::read() {
    const Row row = record();
    CompanyData data{
        .name = trimmed(row[EMPRESA]),
        .address = trimmed(row[DIRECCION]),
        .telephone = row[NO_TELF],
        .nit = row[NO_RUC],
        .city = trimmed(row[CIUDAD]),
        .employerNumber = trimmed(row[PTRONAL]),
        .representative = trimmed(row[NOM_RESP]),
        .representativeTitle = trimmed(row[TIT_RESP]),
        .documentType = static_cast<int>(row[NO_TIPODOC]),
        .documentNumber = row[CI],
        .placeOfIssue = placeOfIssueEntry(row[LUG_EXP]),
    };
    // As the screen stores the data that it shows, left alone.
    Row shown = row;
    fill(shown, data);
    read_ = row;
    filled_.emplace(row, shown);
    return data;
}

int CompanyTables::startYear() const {
    return static_cast<int>(leadingNumber(record()[SDIR2]));
}

SaveRefusal CompanyTables::save(const CompanyData& data, const Waiting& waiting) {
    Row typed = read_.value_or(record());
    fill(typed, data);
    return writeTogether({&record_, &settings_}, waiting, [&]() -> SaveRefusal {
        const Row now = record();
        const FilledRow::Save save =
            filled_ ? filled_->against(now, typed) : FilledRow::Save{typed};
        if (!save.mayStore()) {
            return storedMeanwhile(
                "Los datos de la empresa " + trimmed(now[EMPRESA]) + " fueron modificados",
                "Aceptar", "Edición de datos Empresa o Intitución");
        }
        record_.updateFirst({}, [&](Row& row) { row.copyFrom(save.typed); });
        settings_.updateFirst({}, [&](Row& row) { row.set(cn_codig::NIT, save.typed[NO_RUC]); });
        return std::nullopt;
    });
}

}  // namespace xud
