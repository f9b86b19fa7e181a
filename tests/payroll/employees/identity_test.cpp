#include "payroll/employees/identity.h"

#include <gtest/gtest.h>

#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace record;

TEST(Identity, TheNewerFieldsGiveTheDocumentAndElseTheOlderStand) {
    const struct {
        const char* type;
        const char* number;
        std::int64_t ci;
        const char* typeText;
        int typeNumber;
    } cases[] = {
        {"CI", "4567890", 4567890, "CI", 1},
        {" CI", " 0045678-1B", 45678, "CI", 1},
        {"PASAPORTE", "999999999999", 999'999'999'999, "PASAPORTE", 3},
        {"PASAPORTE", "AB123456", 77, "PASAPORTE", 3},
        {"CI", "1000000000000", 77, "CI", 1},  // too wide for CI
        {"", "", 77, "RUN", 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.number);
        Row row = employee(1, {{TDOCIDEN, each.type},
                               {CNTDOCIDEN, each.number},
                               {CI, 77},
                               {TIPO_DOC, "RUN"},
                               {NO_TIPODOC, 2}});
        fillIdentityDocument(row);
        EXPECT_EQ(row[CI], each.ci);
        EXPECT_EQ(row[TIPO_DOC], each.typeText);
        EXPECT_EQ(row[NO_TIPODOC], each.typeNumber);
    }
}

TEST(Identity, TheFirstGivenNameIsSplitOff) {
    const struct {
        const char* names;
        const char* first;
        const char* rest;
    } cases[] = {
        {"ÁNGEL", "ÁNGEL", ""},
        {" MARÍA  DEL CARMEN", "MARÍA", "DEL CARMEN"},
        {"", "", ""},
    };
    for (const auto& each : cases) {
        Row row = employee(1, {{NOMBRES, each.names}});
        splitGivenNames(row);
        EXPECT_EQ(row[PRIMER_NOM], each.first);
        EXPECT_EQ(row[NOMBRES], each.rest);
    }
}

}  // namespace
}  // namespace xud
