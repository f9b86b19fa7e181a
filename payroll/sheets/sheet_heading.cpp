#include "payroll/sheets/sheet_heading.h"

#include "common/company_record.h"
#include "payroll/core/tables.h"
#include "platform/values/text.h"

namespace xud {
namespace {

std::string unlessZero(std::int64_t number) {
    return number == 0 ? "" : std::to_string(number);
}

std::string placeAndDate(const std::string& city, Date date) {
    if (date.isEmpty()) return city;
    return city + ", " + std::to_string(date.day()) + " de " + nom_mesy(date) + ' ' +
           zeroPadded(date.year(), 4);
}

}  // namespace

Letterhead letterheadOfDivision(const Row& division) {
    using namespace pl_divi;
    return {.Razon_S_ = trimmed(division[Razon_S]),
            .No_NIT_ = unlessZero(division[No_NIT]),
            .NoPatronal_ = trimmed(division[NoPatronal]),
            .RActividad_ = trimmed(division[RActividad]),
            .Direccion_ = trimmed(division[Direccion]),
            .Telfs_ = trimmed(division[Telfs])};
}

Letterhead letterheadOfCompany(const Row& company) {
    using namespace empresas;
    return {.Razon_S_ = trimmed(company[EMPRESA]),
            .No_NIT_ = unlessZero(company[NO_RUC]),
            .NoPatronal_ = trimmed(company[PTRONAL]),
            .Direccion_ = trimmed(company[DIR]),
            .Telfs_ = unlessZero(company[NO_TELF])};
}

SignatureBlock signatureBlockOf(const Row& company, const std::string& ciudad_, Date paid) {
    using namespace empresas;
    return {placeAndDate(trimmed(ciudad_), paid), trimmed(company[NOM_RESP]),
            trimmed(unlessZero(company[CI]) + ' ' + trimmed(company[LUG_EXP]))};
}

}  // namespace xud
