#pragma once

#include "platform/tables/layout.h"

namespace xud {

/// The payroll record: the row of an employee, and of an employee's month. Rows pass between tables
/// and installations by field name, so the names, types and widths are a file format.
namespace record {

// Identity
inline constexpr WholeField NUMERO{"NUMERO", 10};  ///< The employee's code.
inline constexpr TextField NOMBRE{"NOMBRE", 50};   ///< Surnames and given names, joined.
inline constexpr TextField AP_PATERNO{"AP_PATERNO", 20};
inline constexpr TextField AP_MATERNO{"AP_MATERNO", 20};
inline constexpr TextField NOMBRES{"NOMBRES", 50};        ///< The given names.
inline constexpr TextField TDOCIDEN{"TDOCIDEN", 15};      ///< "CI" or "PASAPORTE".
inline constexpr TextField CNTDOCIDEN{"CNTDOCIDEN", 15};  ///< The document's number.
inline constexpr TextField LUG_EXP{"LUG_EXP", 2};
inline constexpr DateField FE_NAC{"FE_NAC"};
inline constexpr TextField SEXO{"SEXO", 1};
inline constexpr TextField NOM_SEXO{"NOM_SEXO", 5};
inline constexpr TextField PAISNACION{"PAISNACION", 30};
inline constexpr TextField DOMICILIO{"DOMICILIO", 100};
inline constexpr TextField SEGURO{"SEGURO", 15};  ///< The social-security number.
inline constexpr TextField NUA_CUA{"NUA_CUA", 20};
inline constexpr WholeField CI{"CI", 12};  ///< From here on, filled only in imported rows.
inline constexpr WholeField NO_TIPODOC{"NO_TIPODOC", 2};
inline constexpr TextField TIPO_DOC{"TIPO_DOC", 25};
inline constexpr WholeField NO_SEXO{"NO_SEXO", 1};
inline constexpr TextField AP_CASADA{"AP_CASADA", 20};
inline constexpr TextField PRIMER_NOM{"PRIMER_NOM", 20};
inline constexpr TextField TNOMBRES{"TNOMBRES", 60};
inline constexpr TextField CODIGO{"CODIGO", 4};
inline constexpr TextField NOM_IMAGEN{"NOM_IMAGEN", 12};

// Employment
inline constexpr WholeField TIPO_PLAN{"TIPO_PLAN", 1};  ///< 1 permanent, 2 "Eventual".
inline constexpr TextField NOM_T_PLAN{"NOM_T_PLAN", 10};
inline constexpr WholeField DIVISION{"DIVISION", 2};
inline constexpr TextField NOM_DIVI{"NOM_DIVI", 60};
inline constexpr WholeField NO_ORDEN{"NO_ORDEN", 2};
inline constexpr TextField COD_DIV{"COD_DIV", 2};
inline constexpr WholeField CATEGORIA{"CATEGORIA", 5};
inline constexpr WholeField SUCURSAL{"SUCURSAL", 2};
inline constexpr TextField CARGO{"CARGO", 50};
inline constexpr DateField FECHA{"FECHA"};  ///< The date of entry.
inline constexpr DateField FE_RETIRO{"FE_RETIRO"};
inline constexpr WholeField MOTIRETIRO{"MOTIRETIRO", 2};
inline constexpr WholeField NO_MODCONT{"NO_MODCONT", 2};
inline constexpr WholeField TCONTRATO{"TCONTRATO", 1};
inline constexpr WholeField NO_CLABOR{"NO_CLABOR", 2};
inline constexpr WholeField NO_JUBILAD{"NO_JUBILAD", 1};
inline constexpr WholeField APORTAFPSN{"APORTAFPSN", 1};
inline constexpr WholeField DISCAPASN{"DISCAPASN", 1};
inline constexpr WholeField TUTORDISSN{"TUTORDISSN", 1};
inline constexpr WholeField NO_CSALUD{"NO_CSALUD", 2};
inline constexpr WholeField NO_AFP{"NO_AFP", 2};  ///< 1 Previsión, 2 Futuro.
inline constexpr TextField NOM_AFP{"NOM_AFP", 20};
inline constexpr WholeField SW_SAL_D{"SW_SAL_D", 1};  ///< 1 for an obrero, who earns Sunday pay.
inline constexpr WholeField CHK_FPC_2X{"CHK_FPC_2X", 2};  ///< The contribution category, 21 to 24.
inline constexpr WholeField CLAVE{"CLAVE", 1};
inline constexpr MoneyField TBASICO{"TBASICO"};  ///< The agreed basic pay.
inline constexpr WholeField L_COM_AFP{"L_COM_AFP", 1};

// Month header
inline constexpr WholeField ANIO{"ANIO", 4};
inline constexpr WholeField NO_MES{"NO_MES", 2};
inline constexpr TextField PROCESADO{"PROCESADO", 1};
inline constexpr DateField FE_PAGO{"FE_PAGO"};
inline constexpr DecimalField UFV_INI{"UFV_INI", 9, 6};
inline constexpr DecimalField UFV_FIN{"UFV_FIN", 9, 6};
inline constexpr WholeField NRO{"NRO", 5};  ///< The line number.
inline constexpr WholeField DIAS_COTIZ{"DIAS_COTIZ", 2};
inline constexpr TextField DEPTO{"DEPTO", 20};

// Time
inline constexpr WholeField DIAS_X_MES{"DIAS_X_MES", 2};
inline constexpr WholeField HRS_X_DIA{"HRS_X_DIA", 2};
inline constexpr WholeField DIAS{"DIAS", 2};
inline constexpr WholeField HORAS{"HORAS", 3};
inline constexpr DecimalField NO_TDOMING{"NO_TDOMING", 6, 2};  ///< The Sundays of the month.
inline constexpr WholeField NO_DOMING{"NO_DOMING", 1};         ///< The Sundays paid.
inline constexpr WholeField NO_D_TRAB{"NO_D_TRAB", 1};
inline constexpr DecimalField NO_HRS_X{"NO_HRS_X", 6, 2};  ///< Overtime hours.
inline constexpr DecimalField NO_HRS_RN{"NO_HRS_RN", 6, 2};
inline constexpr DecimalField NO_HRS_XD{"NO_HRS_XD", 6, 2};

// Earnings
inline constexpr MoneyField BASICO{"BASICO"};          ///< This month's basic pay.
inline constexpr MoneyField IMP_DOMING{"IMP_DOMING"};  ///< Sunday pay.
inline constexpr MoneyField IMP_D_TRAB{"IMP_D_TRAB"};
inline constexpr MoneyField IMP_HRS_X{"IMP_HRS_X"};  ///< Overtime pay.
inline constexpr MoneyField IMP_HRS_RN{"IMP_HRS_RN"};
inline constexpr MoneyField IMP_HRS_XD{"IMP_HRS_XD"};
inline constexpr MoneyField ANTIGUEDAD{"ANTIGUEDAD"};  ///< The seniority bonus.
inline constexpr DecimalField POR_BANTIG{"POR_BANTIG", 6, 2};
inline constexpr MoneyField BONO_PROD{"BONO_PROD"};
inline constexpr MoneyField SFRONTERA{"SFRONTERA"};
inline constexpr MoneyField BONO_OTRO{"BONO_OTRO"};    ///< Commissions.
inline constexpr MoneyField BONO_OTROS{"BONO_OTROS"};  ///< Other bonuses or payments.
inline constexpr MoneyField GANADO{"GANADO"};          ///< Total earned.
inline constexpr MoneyField IMP_COL21{"IMP_COL21"};
inline constexpr MoneyField IMP_COL22{"IMP_COL22"};
inline constexpr MoneyField IMP_COL23{"IMP_COL23"};
inline constexpr MoneyField IMP_COL24{"IMP_COL24"};
inline constexpr MoneyField IMP_COL26{"IMP_COL26"};

// Contributions
inline constexpr MoneyField CTA_IV{"CTA_IV"};  ///< The individual old-age account.
inline constexpr MoneyField IMXRC{"IMXRC"};    ///< The common-risk premium.
inline constexpr MoneyField COM_AFP{"COM_AFP"};
inline constexpr MoneyField ASA_BS{"ASA_BS"};        ///< The insured's solidary contribution.
inline constexpr MoneyField ANS_BS{"ANS_BS"};        ///< The national solidary contribution.
inline constexpr MoneyField AFP{"AFP"};              ///< The five above, as deducted.
inline constexpr MoneyField DLEY12_71{"DLEY12_71"};  ///< The same without ANS_BS.
inline constexpr MoneyField PREVISION{"PREVISION"};
inline constexpr MoneyField FUTURO{"FUTURO"};
inline constexpr MoneyField IMP_CSALUD{"IMP_CSALUD"};
inline constexpr MoneyField CNS{"CNS"};
inline constexpr MoneyField FCF{"FCF"};
inline constexpr MoneyField FOPEBA{"FOPEBA"};
inline constexpr MoneyField FONVI{"FONVI"};
inline constexpr MoneyField APS_BS{"APS_BS"};
inline constexpr MoneyField CF_AFP{"CF_AFP"};

// RC-IVA
inline constexpr MoneyField SUELDO{"SUELDO"};
inline constexpr MoneyField DOSMIN{"DOSMIN"};
inline constexpr MoneyField IMPONIBLE{"IMPONIBLE"};
inline constexpr MoneyField RCIVA_IMP{"RCIVA_IMP"};
inline constexpr MoneyField FORMULARIO{"FORMULARIO"};  ///< The credit declared on form 110.
inline constexpr MoneyField RCIVA_S2MN{"RCIVA_S2MN"};
inline constexpr MoneyField FISCO{"FISCO"};
inline constexpr MoneyField CONTRIB{"CONTRIB"};
inline constexpr MoneyField SALDO_ANT{
    "SALDO_ANT"};  ///< The balance in favour carried into the month.
inline constexpr MoneyField ANTERIOR{"ANTERIOR"};
inline constexpr MoneyField ACTUALIZ{"ACTUALIZ"};
inline constexpr MoneyField TOTAL{"TOTAL"};
inline constexpr MoneyField FAVOR{"FAVOR"};
inline constexpr MoneyField UTILIZADO{"UTILIZADO"};
inline constexpr MoneyField IVA{"IVA"};              ///< The tax withheld.
inline constexpr MoneyField SIGUIENTE{"SIGUIENTE"};  ///< The balance in favour for the next month.

// Deductions and net
inline constexpr MoneyField OTROD{"OTROD"};    ///< Fines.
inline constexpr MoneyField OTROSD{"OTROSD"};  ///< Other deductions.
inline constexpr MoneyField DESCUENTOS{"DESCUENTOS"};
inline constexpr MoneyField LIQUIDO{"LIQUIDO"};  ///< Net pay.

// Flags
inline constexpr WholeField MARCA{"MARCA", 1};  ///< 1 when in the last dependents file.
inline constexpr TextField P_F{"P_F", 1};
inline constexpr WholeField PRODCR{"PRODCR", 1};
inline constexpr WholeField SW_NULO{"SW_NULO", 1};
inline constexpr WholeField MARCA_NMES{"MARCA_NMES", 1};
inline constexpr WholeField NEWMES{"NEWMES", 2};

/// Every field, in the order of the file.
const std::vector<Field>& fields();

}  // namespace record

/// One row per employee: the master data and the working values of the month in process.
namespace pl_emple {
inline constexpr auto numero = "numero";
const Layout& layout();
}  // namespace pl_emple

/// One row per employee and computed month.
namespace pl_emplm {
const Layout& layout();
}  // namespace pl_emplm

}  // namespace xud
