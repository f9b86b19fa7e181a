#include "payroll/employees/employee_register.h"

#include <algorithm>

#include "payroll/employees/payroll_record.h"

namespace xud {

using namespace record;

namespace {

/// What may be corrected even in a closed month.
constexpr auto personalFields = std::to_array<Field>({
    DIVISION,   SUCURSAL,  TDOCIDEN,  CNTDOCIDEN, LUG_EXP,    AP_PATERNO, AP_MATERNO, NOMBRES,
    PAISNACION, FE_NAC,    SEXO,      DOMICILIO,  CARGO,      NO_CLABOR,  FECHA,      NO_MODCONT,
    TCONTRATO,  CATEGORIA, FE_RETIRO, MOTIRETIRO, NO_JUBILAD, APORTAFPSN, NO_AFP,     NUA_CUA,
    NO_CSALUD,  SEGURO,    DISCAPASN, TUTORDISSN, CHK_FPC_2X,
});

void storePersonalData(Row& row, const Row& typed) {
    for (const Field& field : personalFields) row.setValue(field, typed.value(field));
    for (const TextField& field : {AP_PATERNO, AP_MATERNO, NOMBRES, PAISNACION, CARGO, DOMICILIO}) {
        row.set(field, trimmed(row[field]));
    }
    row.set(NOMBRE, fullNameOf(row));
    row.set(NOM_SEXO, row[SEXO] == "F" ? "Femenino" : "Masculino");
    row.set(NOM_AFP, row[NO_AFP] == 1 ? "AFP Previsión" : row[NO_AFP] == 2 ? "AFP Futuro" : "");
    if (row[FE_RETIRO].isEmpty()) row.set(MOTIRETIRO, 0);
}

void storeMasterData(Row& row, const Row& typed) {
    constexpr int monthlySalary = 1;
    storePersonalData(row, typed);
    row.set(NUMERO, typed[NUMERO]);
    row.set(TIPO_PLAN, typed[TIPO_PLAN]);
    row.set(BASICO, typed[BASICO]);
    row.set(TBASICO, typed[BASICO]);
    row.set(SW_SAL_D, typed[SW_SAL_D]);
    row.set(CLAVE, monthlySalary);
}

Refusal unlessAny(std::size_t rowsWritten, const char* title) {
    if (rowsWritten != 0) return {};
    return Message{"ERROR!!! Código Inxistente  ", title, Icon::information};
}

Refusal rewrite(Table& table, const RowFilter& which, const RowChange& change,
                const Waiting& waiting) {
    return unlessAny(writeLocked(table, waiting, [&] { return table.update(which, change); }),
                     "Modificación de Datos");
}

}  // namespace

std::int64_t nextEmployeeCode(const Table& employees, const Table& months) {
    const std::optional<Row> last = employees.lastBy(pl_emple::numero);
    std::int64_t highest = last ? (*last)[NUMERO] : 0;
    months.scan([&](const Row& row) { highest = std::max(highest, row[NUMERO]); });
    return highest + 1;
}

Row blankEmployee() {
    return rowOf(pl_emple::layout(), {{TIPO_PLAN, 1},
                                      {TDOCIDEN, "CI"},
                                      {LUG_EXP, "LP"},
                                      {SEXO, "F"},
                                      {NO_CLABOR, 4},
                                      {NO_MODCONT, 1},
                                      {TCONTRATO, 1},
                                      {SW_SAL_D, 1},
                                      {NO_JUBILAD, 1},
                                      {APORTAFPSN, 1},
                                      {NO_AFP, 1},
                                      {NO_CSALUD, 4},
                                      {DISCAPASN, 1},
                                      {TUTORDISSN, 1}});
}

std::string fullNameOf(const Row& employee) {
    return trimmed(trimmed(employee[AP_PATERNO]) + ' ' + trimmed(employee[AP_MATERNO]) + ' ' +
                   trimmed(employee[NOMBRES]));
}

Refusal addEmployee(Table& employees, const Row& typed, const Waiting& waiting) {
    Row row = employees.blankRow();
    storeMasterData(row, typed);
    return writeLocked(employees, waiting, [&]() -> Refusal {
        if (employees.seek(pl_emple::numero, row[NUMERO])) {
            return Message{"ERROR!!! código existente  ", "Adición de Datos", Icon::information};
        }
        employees.append(row);
        return {};
    });
}

Refusal modifyEmployee(Table& employees, const Row& typed, const Waiting& waiting) {
    const auto change = [&](Row& row) { storeMasterData(row, typed); };
    return rewrite(employees, where(NUMERO, typed[NUMERO]), change, waiting);
}

Refusal deleteEmployee(Table& employees, std::int64_t code, const Waiting& waiting) {
    const auto mark = [&] { return employees.markDeleted(where(NUMERO, code)); };
    return unlessAny(writeLocked(employees, waiting, mark), "Borrado de Datos");
}

RowFilter monthRowOf(std::int64_t code, int month, int year) {
    return [=](const Row& row) {
        return row[NUMERO] == code && row[NO_MES] == month && row[ANIO] == year;
    };
}

Refusal correctMonthRow(Table& months, const Row& typed, int month, int year,
                        const Waiting& waiting) {
    const auto change = [&](Row& row) { storePersonalData(row, typed); };
    return rewrite(months, monthRowOf(typed[NUMERO], month, year), change, waiting);
}

}  // namespace xud
