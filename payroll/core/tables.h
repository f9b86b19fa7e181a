#pragma once

#include "platform/tables/layout.h"

namespace xud {

/// The settings that the payroll shares with the accounting suite; one row.
namespace cn_codig {
inline constexpr WholeField nulo_cfijo{"nulo_cfijo", 1};
inline constexpr WholeField sw_cfijo{"sw_cfijo", 1};
inline constexpr WholeField NIT{"NIT", 15};
inline constexpr TextField EMPRESA{"EMPRESA", 150};
const Layout& layout();
}  // namespace cn_codig

/// The exchange rate of a day.
namespace cn_tc {
inline constexpr DateField Fecha{"Fecha"};
inline constexpr DecimalField TC{"TC", 5, 2};
const Layout& layout();
}  // namespace cn_tc

/// The UFV of a day.
namespace cn_ufv {
inline constexpr DateField Fecha{"Fecha"};
inline constexpr DecimalField Ufv{"Ufv", 9, 6};
const Layout& layout();
}  // namespace cn_ufv

/// The users.
namespace usuarios {
inline constexpr TextField usuario{"usuario", 12};
inline constexpr TextField clave{"clave", 128};  ///< The password, hashed or scrambled.
inline constexpr TextField clave1{"clave1",
                                  254};  ///< The rights: a "1" or a "0" for each row of CN_OPCIO.
inline constexpr WholeField no_usuario{"no_usuario", 5};
const Layout& layout();
}  // namespace usuarios

/// The menu bars that are subject to rights.
namespace cn_opcio {
inline constexpr TextField Modulo{"Modulo", 30};
inline constexpr TextField Opcion{"Opcion", 70};
inline constexpr WholeField UNO_CERO{"UNO_CERO", 1};
inline constexpr WholeField no_modulos{"no_modulos", 2};
inline constexpr TextField nom_bar{"nom_bar", 20};  ///< The popup.
inline constexpr WholeField no_bar{"no_bar", 2};
inline constexpr int payrollModule = 2;
const Layout& layout();
}  // namespace cn_opcio

/// The payroll parameters; one row. Rates are percentages: L_ the employee's, P_ the employer's.
namespace pl_codig {
inline constexpr MoneyField SalMinNa{"SalMinNa"};  ///< The national minimum wage.
inline constexpr WholeField SW_BANTIG{
    "SW_BANTIG", 1};  ///< The seniority base: 1 to 4 minimum wages, else the basic pay.
inline constexpr DecimalField L_Cta_IV{"L_Cta_IV", 5, 2};
inline constexpr DecimalField L_IMxRC{"L_IMxRC", 5, 2};
inline constexpr DecimalField L_Com_AFP{"L_Com_AFP", 5, 2};
inline constexpr DecimalField L_FONVI{"L_FONVI", 5, 2};
inline constexpr DecimalField L_IVA{"L_IVA", 5, 2};
inline constexpr DecimalField L_ASA{"L_ASA", 5, 2};
inline constexpr DecimalField L_ANS13{"L_ANS13", 5, 2};
inline constexpr DecimalField L_ANS25{"L_ANS25", 5, 2};
inline constexpr DecimalField L_ANS35{"L_ANS35", 5, 2};
inline constexpr DecimalField P_SAxRP{"P_SAxRP", 5, 2};
inline constexpr DecimalField P_FONVI{"P_FONVI", 5, 2};
inline constexpr DecimalField P_INFOCAL{"P_INFOCAL", 5, 2};
inline constexpr DecimalField P_CNSS{"P_CNSS", 5, 2};
inline constexpr DecimalField P_APS{"P_APS", 5, 2};
const Layout& layout();
}  // namespace pl_codig

/// The divisions, each with the legal data that may head a sheet.
namespace pl_divi {
inline constexpr WholeField No_Divi{"No_Divi", 3};
inline constexpr TextField Nom_Divi{"Nom_Divi", 50};
inline constexpr WholeField No_Orden{"No_Orden", 2};  ///< The print order.
inline constexpr TextField Razon_S{"Razon_S", 70};
inline constexpr WholeField No_NIT{"No_NIT", 15};
inline constexpr TextField RActividad{"RActividad", 50};
inline constexpr TextField Direccion{"Direccion", 70};
inline constexpr TextField NoPatronal{"NoPatronal", 15};
inline constexpr TextField Telfs{"Telfs", 30};
const Layout& layout();
}  // namespace pl_divi

/// The branches.
namespace cn_sucur {
inline constexpr WholeField no_suc{"no_suc", 2};
inline constexpr TextField nom_suc{"nom_suc", 50};
const Layout& layout();
}  // namespace cn_sucur

/// The company's logo.
namespace cn_logo {
inline constexpr PictureField LOGOX{"LOGOX"};
const Layout& layout();
}  // namespace cn_logo

/// The status of each month; twelve rows, January first.
namespace pl_ctrlm {
inline constexpr WholeField NO_MES{"NO_MES", 2};
inline constexpr TextField NOM_MES{"NOM_MES", 15};
inline constexpr TextField PROCESADO{"PROCESADO", 1};
inline constexpr DecimalField UFV_INI{"UFV_INI", 9, 6};  ///< At the end of the month before.
inline constexpr DecimalField UFV_FIN{"UFV_FIN", 9, 6};
inline constexpr WholeField NO_ANIO{"NO_ANIO", 4};
const Layout& layout();
}  // namespace pl_ctrlm

}  // namespace xud
