#pragma once

#include <array>
#include <utility>

#include "payroll/employees/payroll_record.h"

namespace xud {

/// The tables that an import replaces.
namespace pl_dbfs {
inline constexpr TextField campo{"campo", 20};
const Layout& layout();
}  // namespace pl_dbfs

/// The work table of the ministry's monthly layout before 2018.
namespace pl_gen_pxls {
const Layout& layout();
}  // namespace pl_gen_pxls

/// The work table of the ministry's monthly layout from 2018: fields of the payroll record, and the
/// texts in which that layout wants the dates and the variable amounts.
namespace pl_gen_pxlsm {
inline constexpr TextField CFE_NAC{"CFE_NAC", 12};
inline constexpr TextField CFECHA{"CFECHA", 12};
inline constexpr TextField CFE_RETIRO{"CFE_RETIRO", 12};
inline constexpr TextField CNTIGUEDAD{"CNTIGUEDAD", 15};
inline constexpr TextField CMP_HRS_X{"CMP_HRS_X", 15};
inline constexpr TextField CMP_HRS_RN{"CMP_HRS_RN", 15};
inline constexpr TextField CMP_HRS_XD{"CMP_HRS_XD", 15};
inline constexpr TextField CMP_D_TRAB{"CMP_D_TRAB", 15};
inline constexpr TextField CMP_DOMING{"CMP_DOMING", 15};
inline constexpr TextField CBONO_PROD{"CBONO_PROD", 15};
inline constexpr TextField CSFRONTERA{"CSFRONTERA", 15};
inline constexpr TextField CONO_OTROS{"CONO_OTROS", 15};
inline constexpr TextField CIVA{"CIVA", 15};
inline constexpr TextField COTROSD{"COTROSD", 15};

/// Each amount text, with the amount that it spells.
inline constexpr std::array<std::pair<TextField, MoneyField>, 11> amountTexts = {{
    {CNTIGUEDAD, record::ANTIGUEDAD},
    {CMP_HRS_X, record::IMP_HRS_X},
    {CMP_HRS_RN, record::IMP_HRS_RN},
    {CMP_HRS_XD, record::IMP_HRS_XD},
    {CMP_D_TRAB, record::IMP_D_TRAB},
    {CMP_DOMING, record::IMP_DOMING},
    {CBONO_PROD, record::BONO_PROD},
    {CSFRONTERA, record::SFRONTERA},
    {CONO_OTROS, record::BONO_OTROS},
    {CIVA, record::IVA},
    {COTROSD, record::OTROSD},
}};

const Layout& layout();
}  // namespace pl_gen_pxlsm

/// The work table of the dependents file.
namespace exp_dep {
inline constexpr TextField Tipo_doc{"Tipo_doc", 3};
inline constexpr WholeField ci{"ci", 15};
inline constexpr TextField Primer_Nom{"Primer_Nom", 50};
inline constexpr TextField domicilio{"domicilio", 50};
inline constexpr WholeField nit{"nit", 15};
const Layout& layout();
}  // namespace exp_dep

/// The scratch rows of the RC-IVA file and of its totals view.
namespace pl_total {
inline constexpr TextField nombre{"nombre", 100};
inline constexpr WholeField NIT{"NIT", 15};
const Layout& layout();
}  // namespace pl_total

}  // namespace xud
