#pragma once

#include <string>

#include "common/company_record.h"
#include "common/install_tree.h"

namespace xud {

/// The start-up context: where the program runs, and what it read there when it started.
struct Context {
    Context(const Folder& yearFolder, const Row& company)
        : folder(yearFolder),
          install(InstallTree::around(yearFolder)),
          year(fiscalYearOf(company)),
          empresa_(trimmed(company[empresas::EMPRESA])),
          gestion_(trimmed(company[empresas::GESTION])),
          ciudad_(trimmed(company[empresas::CIUDAD])) {}

    Folder folder;  ///< The company-year folder.
    InstallTree install;
    FiscalYear year;
    std::string empresa_;
    std::string gestion_;
    std::string ciudad_;
};

}  // namespace xud
