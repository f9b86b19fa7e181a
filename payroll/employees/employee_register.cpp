/*
 * Writes what the employee forms submit to PL_EMPLE and PL_EMPLM. Adding and modifying check the
 * open month under the table's lock, so that a close by another user cannot fall between check and
 * write. Changes to existing rows go through rewrite, which reads the row afresh, merges the
 * form's changes and passes the result to storeMasterData or, for a month row, to
 * storePersonalData. An empty refusal means the write was done.
 */
#include "payroll/employees/employee_register.h"

#include <algorithm>

#include "payroll/core/month_status.h"
#include "payroll/core/tables.h"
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

// Copies the personal fields, then derives the rest from `row` itself, so that the joined name and
// the captions follow what is stored. Code, payroll type and pay are left alone, which lets a
// closed month use this too.
void storePersonalData(Row& row, const Row& typed) {
    for (const Field& field : personalFields) row.setValue(field, typed.value(field));
    for (const TextField& field : {AP_PATERNO, AP_MATERNO, NOMBRES, PAISNACION, CARGO, DOMICILIO}) {
        row.set(field, trimmed(row[field]));
    }
    row.set(NOMBRE, fullNameOf(row));
    row.set(NOM_SEXO, row[SEXO] == "F" ? "Femenino" : "Masculino");
    row.set(NOM_AFP, row[NO_AFP] == 1 ? "AFP Previsión" : row[NO_AFP] == 2 ? "AFP Futuro" : "");
    // Without a date of withdrawal no reason is kept, whatever the form still held.
    if (row[FE_RETIRO].isEmpty()) row.set(MOTIRETIRO, 0);
}

// The entered basic pay goes to both BASICO, the month's pay, and TBASICO, the agreed pay, so each
// save makes the two equal.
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

/// Under the lock of the save: refuses while another month is open than when the form was filled.
SaveRefusal unlessStillOpen(const Table& statuses, const FiscalYear& year,
                            const PayrollMonth& filled) {
    // Having no open month counts as a difference too, because an empty optional equals no month.
    if (openPayrollMonth(statuses, year) == filled) return std::nullopt;
    return storedMeanwhile("El mes " + std::to_string(filled.month) + " de " +
                               std::to_string(filled.year) + " fue cerrado",
                           "Aceptar", "Ingreso de Datos");
}

/// Stores into the rows of `which` what was changed on the form since `filled`, through `store`.
SaveRefusal rewrite(Table& table, const RowFilter& which, const Row& typed, const FilledRow& filled,
                    const std::function<void(Row&, const Row&)>& store,
                    const std::function<SaveRefusal()>& checks, const Waiting& waiting) {
    // Check, read, comparison and update share one lock: a row read before it could have changed
    // by the time of the update.
    return writeLocked(table, waiting, [&]() -> SaveRefusal {
        if (SaveRefusal refused = checks()) return refused;
        const std::optional<Row> now = table.first(which);
        if (!now) return plainly(unlessAny(0, "Modificación de Datos"));
        const FilledRow::Save save = filled.against(*now, typed);
        if (!save.mayStore()) {
            return storedMeanwhile("El empleado " + std::to_string((*now)[NUMERO]) + "-" +
                                       trimmed((*now)[NOMBRE]) + " fue modificado",
                                   "Aceptar", "Modificación de Datos");
        }
        // `save.typed` rather than `typed`: it also carries what another user stored meanwhile,
        // and the derived fields must follow the merged values.
        table.update(which, [&](Row& row) { store(row, save.typed); });
        return std::nullopt;
    });
}

}  // namespace

std::int64_t nextEmployeeCode(const Table& employees, const Table& months) {
    // With 120 as the last code here and 135 as the highest among the month rows, the result is
    // 136. With both tables empty it is 1.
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
    // The outer trim removes the blank left by a missing first surname: "", "Rojas" and "Ana" give
    // "Rojas Ana".
    return trimmed(trimmed(employee[AP_PATERNO]) + ' ' + trimmed(employee[AP_MATERNO]) + ' ' +
                   trimmed(employee[NOMBRES]));
}

std::optional<PayrollMonth> openPayrollMonth(const Table& statuses, const FiscalYear& year) {
    const std::optional<Row> open = openMonthOf(statuses);
    if (!open) return std::nullopt;
    const int month = static_cast<int>((*open)[pl_ctrlm::NO_MES]);
    // A fiscal year can span two calendar years, so the year is read from its date for this month.
    return PayrollMonth{month, year.DD_MM_AAAA(month).year()};
}

SaveRefusal addEmployee(Table& employees, const Table& statuses, const FiscalYear& year,
                        const Row& typed, const FilledEmployee& filled, const Waiting& waiting) {
    Row row = employees.blankRow();
    storeMasterData(row, typed);
    // The close, which would change the open month, writes PL_EMPLE too: it waits for this lock.
    return writeLocked(employees, waiting, [&]() -> SaveRefusal {
        if (SaveRefusal refused = unlessStillOpen(statuses, year, filled.period)) return refused;
        // Searched under the lock, so that of two users adding the same code the second is
        // refused.
        if (employees.seek(pl_emple::numero, row[NUMERO])) {
            return Unsaved{{"ERROR!!! código existente  ", "Adición de Datos", Icon::information}};
        }
        employees.append(row);
        return std::nullopt;
    });
}

// The row is found by the typed code, so this cannot renumber an employee: another code would
// address another row.
SaveRefusal modifyEmployee(Table& employees, const Table& statuses, const FiscalYear& year,
                           const Row& typed, const FilledEmployee& filled, const Waiting& waiting) {
    return rewrite(
        employees, where(NUMERO, typed[NUMERO]), typed, filled.row, storeMasterData,
        [&] { return unlessStillOpen(statuses, year, filled.period); }, waiting);
}

// The row is only marked as deleted. The number of rows marked comes back through writeLocked, and
// 0 becomes the message about an unknown code.
Refusal deleteEmployee(Table& employees, std::int64_t code, const Waiting& waiting) {
    const auto mark = [&] { return employees.markDeleted(where(NUMERO, code)); };
    return unlessAny(writeLocked(employees, waiting, mark), "Borrado de Datos");
}

RowFilter monthRowOf(std::int64_t code, int month, int year) {
    return [=](const Row& row) {
        return row[NUMERO] == code && row[NO_MES] == month && row[ANIO] == year;
    };
}

// The open month is not checked, as the row has a month of its own. storePersonalData leaves the
// amounts as they are, even where `typed` holds others.
SaveRefusal correctMonthRow(Table& months, const Row& typed, const FilledRow& filled, int month,
                            int year, const Waiting& waiting) {
    return rewrite(
        months, monthRowOf(typed[NUMERO], month, year), typed, filled, storePersonalData,
        [] { return SaveRefusal(); }, waiting);
}

}  // namespace xud
