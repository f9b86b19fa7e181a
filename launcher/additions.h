#pragma once

#include "launcher/company_register.h"
#include "platform/values/message.h"

// An addition is all or nothing: after a failure or a kill the register has no row without its
// folder, and the addition can be made again. No folder that holds data is ever written over.

namespace xud {

/// No company begins before 2015, but for the mining year that ends in it.
bool mayBeFirstYear(int startYear, FiscalYearType type);

/// Gives the company the next code, and makes its first fiscal year from the template.
Refusal addCompany(CompanyRegister& companies, const RegisterData& company, const FiscalYear& year,
                   const Waiting& waiting);

/// Adds the fiscal year just before the company's first or just after its last, as a copy of its
/// neighbour without that year's own results and rates.
Refusal addFiscalYear(CompanyRegister& companies, const std::string& code,
                      const RegisterData& company, const FiscalYear& year, const Waiting& waiting);

// The refusals of `addFiscalYear`.
Message noYearToAddTo();
Message yearAlreadyThere(const std::string& startYear);

}  // namespace xud
