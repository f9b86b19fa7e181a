/*
 * Builds the lists of choices for the coded fields of an employee's record, and translates between
 * a choice and the stored value. Entries are numbered from 1 and 0 means no choice; entryOf gives
 * the number for a record and store writes the value back. The lists come from fixed names, from
 * pairs of alternatives or from the rows of a table. In the numbered lists the position of a name
 * is its stored code, so a name may be added at the end but not moved or put in between.
 */
#include "payroll/employees/code_lists.h"

#include <algorithm>

#include "payroll/core/places_of_issue.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"

namespace xud {

using namespace record;

std::vector<std::string> CodeList::captions() const {
    std::vector<std::string> all;
    for (const Entry& entry : entries) all.push_back(entry.caption);
    return all;
}

int CodeList::entryOf(const Row& employee) const {
    Value value = employee.value(field);
    // Blanks around a stored text would defeat the comparison: "CI   " must find "CI".
    if (auto* text = std::get_if<std::string>(&value)) *text = trimmed(*text);
    // The kind of value counts as well as its content: a text "1" does not equal a number 1.
    const auto found = std::ranges::find(entries, value, &Entry::stored);
    // The position is counted from 0 and the entry from 1. A value that no entry stores gives
    // otherwise, so an unknown code can appear as a real choice.
    return found == entries.end() ? otherwise : static_cast<int>(found - entries.begin()) + 1;
}

void CodeList::store(int entry, Row& employee) const {
    // Choosing nothing empties the field.
    if (entry == 0) return employee.clear({field});
    // An entry beyond the list makes at() throw, before the record is changed.
    employee.setValue(field, entries.at(entry - 1).stored);
}

namespace codes {
namespace {

/// Each entry stores its own number, which its caption begins with.
CodeList numbered(const Field& field, const char* between, const std::vector<const char*>& names) {
    CodeList list{field};
    for (const char* name : names) {
        // Taken before the entry is added, so the first name gets 1.
        const std::size_t number = list.entries.size() + 1;
        list.entries.push_back({std::to_string(number) + between + name, number});
    }
    return list;
}

CodeList either(const Field& field, const CodeList::Entry& first, const CodeList::Entry& second) {
    // The 2 makes the second alternative the one shown for a blank or unknown value.
    return {field, {first, second}, 2};
}

CodeList yesOrNo(const Field& field, const char* yes, const char* no) {
    // Yes is entry 1 and stores 1, but no is entry 2 and stores 0: the entry number must not be
    // taken for the stored value.
    return either(field, {yes, 1}, {no, 0});
}

CodeList ofTable(const Field& field, const Table& table, WholeField code, TextField name) {
    Rows rows = table.rows();
    // Orders the choices by code, whatever the order of the rows in the table.
    sortBy(rows, {code});
    // A code that is not in the table shows as the first row; with an empty table there is no
    // entry to show, hence 0.
    CodeList list{field, {}, rows.empty() ? 0 : 1};
    for (const Row& row : rows) list.entries.push_back({trimmed(row[name]), row[code]});
    return list;
}

}  // namespace

CodeList payrollTypes() {
    return either(TIPO_PLAN, {"Permanente", 1}, {"Eventual", 2});
}

CodeList documentTypes() {
    // The caption itself is stored, so rewording one would leave existing records without a match.
    return {TDOCIDEN, {{"CI", "CI"}, {"PASAPORTE", "PASAPORTE"}}};
}

CodeList issuingPlaces() {
    CodeList list{LUG_EXP};
    int entry = 0;
    for (const std::string& place : placesOfIssue()) {
        // The code follows from the position in placesOfIssue(), counted from 1, so the order
        // there decides what is stored.
        list.entries.push_back({place, placeOfIssueCode(++entry)});
    }
    return list;
}

CodeList labourClasses() {
    // The two literals in parentheses join into a single name, the seventh, so "Fuerzas armadas"
    // is 10.
    return numbered(
        NO_CLABOR, "=",
        {
            "Ocupaciones de dirección en la administración pública y empresas",
            "Ocupaciones de profesionales científicos e intelectuales",
            "Ocupaciones de técnicos y profesionales de apoyo",
            "Empleados de oficina",
            "Trabajadores de los servicios y vendedores del comercio",
            "Productores y trabajadores en la agricultura, pecuaria, agropecuaria y pesca",
            ("Trabajadores de la industria extractiva, construcción, industria manufacturera y "
             "otros oficios"),
            "Operadores de instalaciones y maquinarias",
            "Trabajadores no calificados",
            "Fuerzas armadas",
        });
}

CodeList contractModalities() {
    return numbered(NO_MODCONT, "=",
                    {
                        "Tiempo indefinido",
                        "A plazo fijo",
                        "Por temporada",
                        "Por realización de obra o servicio",
                        "Condicional o eventual",
                    });
}

CodeList withdrawalReasons() {
    // The separator belongs to the caption only; the tenth reason reads "10 = Retiro forzoso." and
    // stores the number 10.
    return numbered(MOTIRETIRO, " = ",
                    {
                        "Retiro voluntario del trabajador.",
                        "Vencimiento de contrato.",
                        "Conclusión de obra.",
                        "Perjuicio material causado con intención en los instrumentos de trabajo.",
                        "Revelación de secretos industriales.",
                        "Omisiones o imprudencias que afecten a la seguridad o higiene industrial.",
                        "Inasistencia injustificada de más de seis días continuos.",
                        "Incumplimiento total o parcial del convenio.",
                        "Robo o hurto por el trabajador.",
                        "Retiro forzoso.",
                    });
}

CodeList healthFunds() {
    return numbered(NO_CSALUD, " = ",
                    {
                        "Caja Nacional de Salud (C.N.S.).",
                        "Caja Petrolera de Salud (C.P.S.).",
                        "Caja de Salud de Caminos.",
                        "Caja Bancaria Estatal de Salud (C.B.E.S.).",
                        "Caja de Salud de la Banca Privada (C.S.B.P.).",
                        "Caja de Salud Cordes.",
                        "Seguro Social Universitario (S.I.S.S.U.B.).",
                        "Corporación del Seguro Social Militar (COOSMIL).",
                        "Seguro Integral de Salud (SINEC).",
                    });
}

CodeList sexes() {
    // Stores the letter, not the entry number. A blank field shows as the second entry, M.
    return either(SEXO, {"F = Femenino", "F"}, {"M =  Masculino", "M"});
}

CodeList pensionFunds() {
    return either(NO_AFP, {"1 = AFP Previsión", 1}, {"2 = AFP Futuro", 2});
}

CodeList contractTypes() {
    return either(TCONTRATO, {"1 = Escrito", 1}, {"2 = Verbal", 2});
}

CodeList retired() {
    // A record with neither 1 nor 0 in the field shows as not retired.
    return yesOrNo(NO_JUBILAD, "1 =SI es jubilado", "0 = NO es jubilado");
}

CodeList contributes() {
    return yesOrNo(APORTAFPSN, "1 = Aporta a la AFP", "0 = NO aporta a la AFP");
}

CodeList disabled() {
    return yesOrNo(DISCAPASN, "1 = Tiene algun tipo de discapacidad", "0 = NO tiene discapacidad");
}

CodeList tutor() {
    return yesOrNo(TUTORDISSN, "1 = Es tutor de una persona con discapacidad", "0 = NO es tutor");
}

CodeList manualWorker() {
    return yesOrNo(SW_SAL_D, "Si", "No");
}

CodeList divisions(const Table& table) {
    // The division's number is stored, not its place in the list: with divisions 10 and 20, entry
    // 2 stores 20.
    return ofTable(DIVISION, table, pl_divi::No_Divi, pl_divi::Nom_Divi);
}

CodeList branches(const Table& table) {
    // The rows are read once, at this call; a branch added later appears only in a newly built
    // list.
    return ofTable(SUCURSAL, table, cn_sucur::no_suc, cn_sucur::nom_suc);
}

}  // namespace codes
}  // namespace xud
