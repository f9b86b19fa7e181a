#pragma once

#include "common/fiscal_year.h"
#include "common/install_tree.h"
#include "platform/tables/table.h"

namespace xud {

/// The company register of the install root, and the one-row record of each company-year folder.
namespace empresas {
inline constexpr TextField DIR1{"DIR1", 20};    ///< The install root's folder.
inline constexpr TextField SDIR1{"SDIR1", 20};  ///< The company folder.
inline constexpr TextField SDIR2{"SDIR2", 4};   ///< The company-year folder: the start year.
inline constexpr TextField COD_EMP{"COD_EMP", 2};
inline constexpr TextField DIR_FILES{"DIR_FILES", 20};  ///< The template folder.
inline constexpr TextField EMPRESA{"EMPRESA", 150};
inline constexpr TextField RAZON_S{"RAZON_S", 150};
inline constexpr TextField CIUDAD{"CIUDAD", 15};
inline constexpr TextField PAIS{"PAIS", 15};
inline constexpr TextField DIRECCION{"DIRECCION", 100};
inline constexpr TextField DIR{"DIR", 100};
inline constexpr WholeField NO_TELF{"NO_TELF", 15};
inline constexpr WholeField NO_RUC{"NO_RUC", 15};   ///< The NIT.
inline constexpr TextField PTRONAL{"PTRONAL", 20};  ///< The employer number.
inline constexpr TextField NO_CNS{"NO_CNS", 20};
inline constexpr TextField GESTION{"GESTION", 4};
inline constexpr WholeField INICIO{"INICIO", 2};
inline constexpr WholeField FINAL{"FINAL", 2};
inline constexpr DateField FECHA_INI{"FECHA_INI"};
inline constexpr DateField FECHA_FIN{"FECHA_FIN"};
inline constexpr WholeField MM_VIGENTE{"MM_VIGENTE", 2};
inline constexpr TextField TIT{"TIT", 1};  ///< "T" on the title row of a company.
inline constexpr FlagField EMP_DELE{"EMP_DELE"};
inline constexpr WholeField NO_REG{"NO_REG", 5};
inline constexpr TextField NOM_RESP{"NOM_RESP", 50};  ///< From here on, the legal representative.
inline constexpr TextField TIT_RESP{"TIT_RESP", 50};
inline constexpr TextField TIPO_DOC{"TIPO_DOC", 25};
inline constexpr WholeField NO_TIPODOC{"NO_TIPODOC", 2};
inline constexpr WholeField CI{"CI", 12};
inline constexpr TextField LUG_EXP{"LUG_EXP", 2};
inline constexpr WholeField NO_CI_RESP{"NO_CI_RESP", 12};

inline constexpr auto Sdir1 = "Sdir1";
inline constexpr auto Sdir2 = "Sdir2";

const Layout& recordLayout();
/// The same fields, with the two tags.
const Layout& registerLayout();
}  // namespace empresas

/// The first row of the record; a blank one when it has none.
Row readCompanyRecord(const Folder& yearFolder, Access access = Access::shared);
FiscalYear fiscalYearOf(const Row& company);
/// Where the fiscal year before that of the record lies, if the company has one.
Folder previousYearFolder(const InstallTree& install, const Row& company);

}  // namespace xud
