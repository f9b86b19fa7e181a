#pragma once

#include <cstdint>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

// The monthly payroll computation: values in, values out. Each amount bears the name of the field
// that stores it.

namespace xud::payroll {

struct Employee {
    Money BASICO;
    Date FECHA;  ///< The date of entry. Without one there is no seniority.
    bool earnsSundays = false;
    bool isEventual = false;      ///< Nothing is withheld from a temporary employee.
    std::int64_t CHK_FPC_2X = 0;  ///< The contribution category.
    Money SALDO_ANT;              ///< The balance in favour carried into the month.
};

/// What the clerk types for one employee.
struct Entries {
    Decimal NO_HRS_X;   ///< Overtime hours.
    Money BONO_OTRO;    ///< Commissions.
    Decimal NO_DOMING;  ///< Sundays paid.
    Money BONO_OTROS;   ///< Other bonuses or payments.
    Money FORMULARIO;   ///< The credit declared on form 110.
    Money OTROD;        ///< Fines.
    Money OTROSD;       ///< Other deductions.
};

struct Parameters {
    Money SalMinNa;              ///< The national minimum wage.
    std::int64_t SW_BANTIG = 0;  ///< The seniority base: 1 to 4 minimum wages, else the basic pay.
    Percent L_Cta_IV, L_IMxRC, L_Com_AFP, L_ASA, L_ANS13, L_ANS25, L_ANS35, L_IVA;
};

struct Month {
    Date lastDay;
    Ufv UFV_INI;  ///< At the end of the month before; never zero.
    Ufv UFV_FIN;
};

struct Earnings {
    Percent POR_BANTIG;
    Money ANTIGUEDAD;  ///< The seniority bonus.
    Decimal NO_DOMING;
    Money IMP_DOMING;  ///< Sunday pay.
    Money IMP_HRS_X;   ///< Overtime pay.
    Money GANADO;      ///< Total earned.
};

struct Contributions {
    Money CTA_IV;     ///< The individual old-age account.
    Money IMXRC;      ///< The common-risk premium.
    Money COM_AFP;    ///< The fund's commission.
    Money ASA_BS;     ///< The insured's solidary contribution.
    Money DLEY12_71;  ///< The four above.
    Money ANS_BS;     ///< The national solidary contribution.
    Money AFP;        ///< What is deducted.
};

/// The columns of the RC-IVA sheet, by their letters.
struct RcIva {
    Money SUELDO;      ///< A: earnings less contributions, in whole Bolivianos.
    Money DOSMIN;      ///< B: two minimum wages, which are exempt.
    Money IMPONIBLE;   ///< C: the taxable amount.
    Money RCIVA_IMP;   ///< D: the tax on it.
    Money FORMULARIO;  ///< E: the credit of form 110.
    Money RCIVA_S2MN;  ///< F: the credit on two minimum wages.
    Money FISCO;       ///< G: the month's balance in favour of the tax office,
    Money CONTRIB;     ///< H: or of the employee.
    Money ANTERIOR;    ///< I: the balance carried in,
    Money ACTUALIZ;    ///< J: its indexation,
    Money TOTAL;       ///< K: and both.
    Money FAVOR;       ///< L: all that is in favour of the employee.
    Money UTILIZADO;   ///< LL: the part of it that pays G.
    Money IVA;         ///< M: the tax withheld.
    Money SIGUIENTE;   ///< N: the balance for the next month.
};

struct Line {
    Earnings earnings;
    Contributions contributions;
    RcIva tax;
    Money DESCUENTOS;
    Money LIQUIDO;     ///< Net pay.
    Money IMP_CSALUD;  ///< For the health fund; not deducted.
};

Line lineOf(const Employee& employee, const Entries& entries, const Parameters& parameters,
            const Month& month);

/// At double the rate of an hour, in a month of thirty days of eight hours.
Money overtimePay(Money basico, Decimal hours);

inline constexpr int daysPaidPerMonth = 30;
inline constexpr int hoursPaidPerDay = 8;

}  // namespace xud::payroll
