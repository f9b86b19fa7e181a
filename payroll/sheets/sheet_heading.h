#pragma once

#include <string>

#include "platform/tables/row.h"

namespace xud {

/// Who issues a sheet or a slip. What is not known is empty.
struct Letterhead {
    std::string Razon_S_;
    std::string No_NIT_;
    std::string NoPatronal_;
    std::string RActividad_;
    std::string Direccion_;
    std::string Telfs_;
};

/// From a row with the fields of PL_DIVI, and from the company-year record.
Letterhead letterheadOfDivision(const Row& division);
Letterhead letterheadOfCompany(const Row& company);

/// What closes a sheet.
struct SignatureBlock {
    std::string Lugfecha;  ///< "La Paz, 5 de Marzo 2024"; the city alone when there is no date.
    std::string Nom_Empleador_o_Rep_Legal;
    std::string No_Doc_Identidad;  ///< With its place of issue.
};

SignatureBlock signatureBlockOf(const Row& company, const std::string& ciudad_, Date paid);

}  // namespace xud
