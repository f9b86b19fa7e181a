#include <QLineEdit>

#include "payroll/core/tables.h"
#include "payroll/employees/employee_register.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/employees/screens/closed_month_editor.h"
#include "tests/support/outside_reader.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Message missing(const char* text) {
    return {text, "Ingreso de Datos", Icon::information};
}

Message wrong(const char* text) {
    return {text, "Ingreso de Datos", Icon::stop};
}

/// A fiscal year from April 2023, so that February falls in 2024.
class EmployeeScreens : public PayrollScreenTest {
protected:
    EmployeeScreens() : PayrollScreenTest(2023, INDUSTRIAL) {
        company.addDivision(2, "PLANTA", 1);
        company.addDivision(1, " OFICINA", 2);
        company.openMonth(2);
    }

    void hire(const Rows& rows) { company.append(pl_emple::layout(), rows); }
    Rows stored() const { return company.rows(pl_emple::layout()); }

    void pickFirstAnd(const std::string& button) {
        clerk.doubleClickCell("Grid1", 0, 0);
        clerk.click(button);
    }
    Message accept() {
        clerk.press("Alt+A");
        return clerk.dismiss();
    }
    /// The withdrawal date is refused whether it is being left or the focus has come to leave it
    /// some other way, and the form can still be cancelled.
    void refuseAnImpossibleWithdrawal() {
        const Message impossible{"Fecha no válida", "Ingreso de Datos", Icon::stop};
        clerk.fill("TxtFe_Retiro", "31022024");  // typed full, it would move on
        EXPECT_EQ(clerk.dismiss(), impossible);
        EXPECT_EQ(accept(), impossible);
        clerk.fill("TxtFe_Retiro", "");
        clerk.click("Txtcargo");
        clerk.look(
            [] { static_cast<QLineEdit&>(Clerk::find("TxtFe_Retiro")).setText("30/02/2024"); });
        EXPECT_EQ(accept(), impossible);
        EXPECT_EQ(clerk.focus(), "TxtFe_Retiro");
        clerk.press("Alt+C");
    }
    /// The rate boxes in white, of the two rates that differ and one that all pay.
    std::vector<std::string> litRates() const {
        std::vector<std::string> lit;
        for (const char* column : {"_Col21", "_Col22", "_Col23", "_Col24"}) {
            for (const std::string rate : {"Cta_IV", "IMxRC", "ANS35"}) {
                const QColor colour = clerk.look([&] {
                    return Clerk::find("TxtL_" + rate + column).palette().color(QPalette::Text);
                });
                if (colour == Qt::white) lit.push_back(rate + column);
            }
        }
        return lit;
    }
};

TEST_F(EmployeeScreens, TheListGoesByPrintOrderAndCategoryAndActsOnThePickedEmployee) {
    hire({employee(1, {{CATEGORIA, 10}}),
          employee(2, {{CATEGORIA, 9}, {TIPO_PLAN, 2}, {BASICO, 0}, {CNTDOCIDEN, "AB12"}}),
          employee(3, {{DIVISION, 2}, {CATEGORIA, 50}}), employee(4, {{CATEGORIA, 10}}),
          employee(5, {{DIVISION, 7}, {NOM_DIVI, "CERRADA"}})});
    open("pl_m_emp");
    EXPECT_EQ(clerk.focus(), "Grid1");
    EXPECT_THAT(clerk.column("Grid1", 0), ElementsAre("5", "3", "2", "1", "4"));
    EXPECT_THAT(clerk.column("Grid1", 1), ElementsAre("P", "P", "E", "P", "P"));
    EXPECT_THAT(clerk.column("Grid1", 3),
                ElementsAre("4000005", "4000003", "", "4000001", "4000004"));
    EXPECT_THAT(clerk.column("Grid1", 6),
                ElementsAre("5,000.00", "5,000.00", "", "5,000.00", "5,000.00"));
    EXPECT_THAT(clerk.column("Grid1", 8),
                ElementsAre("CERRADA", "PLANTA", "OFICINA", "OFICINA", "OFICINA"));

    clerk.press("Down");
    clerk.type("\n");
    clerk.clickCell("Grid1", 4, 2);
    clerk.press("Alt+M");
    EXPECT_EQ(clerk.text("TxtNumero"), "3");
    EXPECT_EQ(clerk.text("cmbdivision"), "PLANTA");
    clerk.press("Alt+C");
    EXPECT_EQ(clerk.focus(), "Grid1");

    clerk.press("Alt+B");
    EXPECT_EQ(
        clerk.dismiss(),
        (Message{"Marque con DOBLE CLICK en la Columna <<CODIGO>> del Empleado para Borrar Datos",
                 "Codigo del Empleado Vacio", Icon::information}));
    clerk.type("\n");  // on the button again
    clerk.dismiss();
    clerk.press("Alt+S");
    EXPECT_TRUE(isAtMenu());
}

TEST_F(EmployeeScreens, AnEmployeeIsAddedFromTheKeyboardInReadingOrder) {
    open("pl_m_emp");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.caption(), "ALTA DE TRABAJADORES   Mes --->  2   Año --->  2024");

    // "v" and ">" stand for the arrows; a date that is typed full moves on by itself.
    const std::pair<const char*, std::string> keys[] = {
        {"CmbTipo_Planilla", "E\n"},
        {"cmbdivision", "v\n"},
        {"cmb_sucursal", "\n"},
        {"CMB_TDOC", "\n"},
        {"TxtCnTDociden", "4567890-1B\n"},
        {"CMB_EXDOC", "v\n"},
        {"TxtAP_PATERNO", " PEÑA\n"},
        {"TxtAP_MATERNO", "ROCA\n"},
        {"TxtNOMBRES", "JOSÉ LUIS\n"},
        {"TxtPaisNacion", "PERÚ\n"},
        {"TxtFe_Nac", "17051990"},
        {"OPG_MV", ">\n"},
        {"Txtseguro", "90-0517-PRJ\n"},
        {"Txtdomicilio", "CALLE 5\n"},
        {"Txtcargo", "TEJEDOR\n"},
        {"CMB_CLaboral", "\n"},
        {"TxtFecha", "01022024"},
        {"CMB_MContrato", "\n"},
        {"OPG_TContrato", "\n"},
        {"Txtbasico", "4321.5\n"},
        {"Txtcategoria", "7\n"},
        {"OPG_Obrero", "\n"},
        {"TxtFe_Retiro", "\n"},
        {"Cmb_MotiRetiro", "v\n"},
        {"Cmb_csalud", "\n"},
        {"OPG_DiscapaSN", "v\n"},
        {"OPG_TutorDisSN", "\n"},
        {"OPG_Jubilado", ">\n"},
        {"OPG_AportAFPSN", "\n"},
        {"OPG_AFP", ">\n"},
        {"TxtNUA_CUA", "0012345\n"},
        {"Chk_FPC_Col21", "\n"},
        {"Chk_FPC_Col22", " \n"},
        {"Chk_FPC_Col23", "\n"},
        {"Chk_FPC_Col24", "\n"},
        {"Cmd_Ok", "\n"},
    };
    for (const auto& [control, typed] : keys) {
        ASSERT_EQ(clerk.focus(), control);
        const bool arrow = typed[0] == 'v' || typed[0] == '>';
        if (arrow) clerk.press(typed[0] == 'v' ? "Down" : "Right");
        clerk.type(typed.substr(arrow ? 1 : 0));
    }
    EXPECT_EQ(clerk.dismiss(), (Message{"Datos del Empleado Registrado", "Datos Registrados"}));
    EXPECT_THAT(clerk.column("Grid1", 2), ElementsAre("PEÑA ROCA JOSÉ LUIS"));

    const std::string filled = python(R"(
import dbfread, sys
row, = dbfread.DBF(sys.argv[1])
print("|".join(f"{name}={value}" for name, value in row.items() if value), end="")
)",
                                      {toText(company.folder().pathOf("PL_EMPLE.DBF"))});
    EXPECT_EQ(filled,
              "NUMERO=1|TIPO_PLAN=1|DIVISION=2|CATEGORIA=7|TDOCIDEN=CI|CNTDOCIDEN=4567890-1B|"
              "LUG_EXP=CB|NO_AFP=2|NUA_CUA=0012345|AP_PATERNO=PEÑA|AP_MATERNO=ROCA|"
              "NOMBRES=JOSÉ LUIS|PAISNACION=PERÚ|FE_NAC=1990-05-17|SEXO=M|NO_CLABOR=4|"
              "CARGO=TEJEDOR|FECHA=2024-02-01|NO_MODCONT=1|BASICO=4321.5|APORTAFPSN=1|"
              "TUTORDISSN=1|NO_CSALUD=4|TCONTRATO=1|TBASICO=4321.5|SW_SAL_D=1|NOM_AFP=AFP Futuro|"
              "NOM_SEXO=Mascu|NOMBRE=PEÑA ROCA JOSÉ LUIS|SEGURO=90-0517-PRJ|DOMICILIO=CALLE 5|"
              "CLAVE=1|CHK_FPC_2X=22");
}

TEST_F(EmployeeScreens, AnImportedRowIsRefusedInOrderUntilItIsCompleteAndWithdrawn) {
    company.addDivision(100, "LEJANA", 3);
    hire(
        {rowOf(pl_emple::layout(), {{NUMERO, 8}, {LUG_EXP, "XX"}, {FE_RETIRO, Date(2023, 3, 1)}})});
    open("pl_m_emp");
    pickFirstAnd("Command2");
    EXPECT_EQ(clerk.caption(), "MODIFICACION DE DATOS   Mes --->  2   Año --->  2024");
    EXPECT_EQ(accept(), missing("ERROR!!! Debe marcar de Fondo de Captalización Individual "));
    clerk.click("Chk_FPC_Col24");
    clerk.choose("cmbdivision", 3);

    const struct {
        Message refusal;
        const char* control;
        std::variant<int, const char*> mend;
    } steps[] = {
        {wrong("ERROR!!! Una división con código mayor a 99 no admite empleados "), "cmbdivision",
         1},
        {missing("Seleccione el Tipo de Documento "), "CMB_TDOC", 2},
        {missing("Ingrese el Número de Documento"), "TxtCnTDociden", "AB12"},
        {missing("Seleccione el Lugar de Extensión del Tipo de Documento"), "CMB_EXDOC", 10},
        {missing("Ingrese el Apellido Paterno o Apellido Materno"), "TxtAP_PATERNO", "ROCA"},
        {missing("Ingrese el Nombre "), "TxtNOMBRES", "EVA"},
        {missing("Ingrese Nacionalidad "), "TxtPaisNacion", "CHILE"},
        {missing("Ingrese la fecha de Nacimiento "), "TxtFe_Nac", "01011980"},
        {missing("Seleccione la Clasificacion Laboral "), "CMB_CLaboral", 10},
        {missing("Seleccione el motivo de retiro "), "Cmb_MotiRetiro", 10},
        {wrong("ERROR!!! El MES de la fecha de RETIRO no corresponde  "), "TxtFe_Retiro",
         "15022023"},
        {wrong("ERROR!!! El AÑO de la fecha de RETIRO no corresponde  "), "TxtFe_Retiro",
         "29022024"},
        {missing("Seleccione Caja de Salud "), "Cmb_csalud", 9},
        {missing("Ingrese Cargo del Empleado  "), "Txtcargo", "GUÍA"},
        {missing("Ingrese la fecha de ingreso "), "TxtFecha", "01012020"},
        {missing("Seleccione Modalidad de contrato "), "CMB_MContrato", 5},
        {missing("Ingrese el sueldo básico "), "Txtbasico", "3300"},
        {missing("Ingrese la categoría  "), "Txtcategoria", "2"},
    };
    for (const auto& [refusal, control, mend] : steps) {
        ASSERT_EQ(accept(), refusal);
        ASSERT_EQ(clerk.focus(), control);
        if (const int* entry = std::get_if<int>(&mend)) {
            clerk.choose(control, *entry);
        } else {
            clerk.type(std::get<const char*>(mend));
        }
    }
    EXPECT_EQ(accept(), (Message{"Datos del Empleado Modificado", "Datos modificados"}));
    const Row row = stored().at(0);
    EXPECT_EQ(row[FE_RETIRO], Date(2024, 2, 29));
    EXPECT_EQ(row[MOTIRETIRO], 10);
    EXPECT_EQ(row[LUG_EXP], "");
    EXPECT_EQ(row[TIPO_PLAN], 2);
    EXPECT_EQ(row[NOM_AFP], "AFP Futuro");

    pickFirstAnd("Command2");
    EXPECT_EQ(clerk.text("CMB_EXDOC"), "\"  \"");
    EXPECT_EQ(clerk.text("CMB_CLaboral"), "10=Fuerzas armadas");
    EXPECT_EQ(clerk.text("Cmb_MotiRetiro"), "10 = Retiro forzoso.");
    clerk.fill("TxtFe_Retiro", "");
    accept();
    EXPECT_EQ(stored().at(0)[MOTIRETIRO], 0);
}

TEST_F(EmployeeScreens, ThePanelLightsTheRatesThatTheTickedCategoryPays) {
    open("pl_m_emp");
    clerk.click("Command1");
    EXPECT_EQ(clerk.text("TxtL_ANS25_Col23"), "5.74");
    EXPECT_THAT(litRates(), ElementsAre("Cta_IV_Col21", "IMxRC_Col21", "ANS35_Col21"));
    clerk.click("Chk_FPC_Col22");
    EXPECT_THAT(litRates(), ElementsAre("Cta_IV_Col22", "ANS35_Col22"));
    clerk.click("Chk_FPC_Col23");
    EXPECT_THAT(litRates(), ElementsAre("IMxRC_Col23", "ANS35_Col23"));
    clerk.click("Chk_FPC_Col24");
    EXPECT_THAT(litRates(), ElementsAre("ANS35_Col24"));
    clerk.click("Chk_FPC_Col24");
    EXPECT_THAT(litRates(), IsEmpty());
}

TEST_F(EmployeeScreens, TheFormFitsASmallScreen) {
    open("pl_m_emp");
    clerk.click("Command1");
    EXPECT_LE(clerk.look([] { return Clerk::front().sizeHint().width(); }), 1340);
    EXPECT_LE(clerk.look([] { return Clerk::front().heightForWidth(1340); }), 670);
}

TEST_F(EmployeeScreens, DeletingAsksFirstAndLeavesTheMonthRows) {
    hire({employee(1), employee(2)});
    company.append(pl_emplm::layout(), {employee(1)});
    open("pl_m_emp");
    pickFirstAnd("Command3");
    EXPECT_EQ(clerk.caption(), "BORRADO DE DATOS ");
    for (const char* next : {"Cmd_nOk", "Cmd_Ok"}) {  // nothing else takes the focus
        clerk.type("\t");
        EXPECT_EQ(clerk.focus(), next);
    }
    clerk.type("\n");
    EXPECT_EQ(clerk.answer(Answer::no),
              (Message{"Desea borrar los datos  de --> PEÑA MAMANI ANA MARÍA  ?",
                       "Borrado de Datos", Icon::question}));
    EXPECT_EQ(stored().size(), 2);

    clerk.click("Cmd_Ok");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss(), (Message{"Datos del Empleado PEÑA MAMANI ANA MARÍA  Fueron Borrados",
                                        "Datos borrados"}));
    EXPECT_THAT(clerk.column("Grid1"), ElementsAre("2"));
    EXPECT_EQ(company.rows(pl_emplm::layout()).size(), 1);
}

TEST_F(EmployeeScreens, NothingIsStoredForAnEmployeeWhomAnotherUserHasDeleted) {
    hire({employee(1)});
    open("pl_m_emp");
    pickFirstAnd("Command2");
    Table elsewhere(company.folder(), pl_emple::layout());
    deleteEmployee(elsewhere, 1, neverWaits);
    EXPECT_EQ(accept().text, "ERROR!!! Código Inxistente  ");
    clerk.click("Cmd_nOk");

    pickFirstAnd("Command2");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Código de cuenta no encontrado", "Código inexistente", Icon::information}));
    clerk.click("Chk_FPC_Col21");
    EXPECT_EQ(accept(), missing("ERROR!!! en la generación del código "));
    clerk.click("Cmd_nOk");

    pickFirstAnd("Command3");
    clerk.dismiss();
    clerk.click("Cmd_Ok");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss().text, "ERROR!!! en el Codigo del Empleado  ");
}

TEST_F(EmployeeScreens, WithoutAnOpenMonthOrABranchTheFormCanOnlyBeLeft) {
    company.openMonth(0);
    Table::create(company.folder(), cn_sucur::layout());
    open("pl_m_emp");
    clerk.click("Command1");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Advertencia!!!  No existe Mes Abierto  ", "Proceso Mensual ", Icon::stop}));
    EXPECT_EQ(clerk.caption(), "ALTA DE TRABAJADORES   Mes --->  0   Año --->  0");
    EXPECT_FALSE(clerk.isEnabled("Cmd_Ok"));
    EXPECT_NO_THROW(Table(company.folder(), pl_emplm::layout(), Access::exclusive));

    clerk.type("\n\n\n");
    EXPECT_EQ(clerk.dismiss(), (Message{"Seleccione la sucursal   ", "Sucursal"}));
    EXPECT_EQ(clerk.focus(), "cmb_sucursal");
    clerk.press("Alt+C");
    EXPECT_EQ(clerk.screen(), "pl_m_emp");
}

TEST_F(EmployeeScreens, AnImpossibleDateWritesNothing) {
    hire({employee(1, {{FE_RETIRO, Date(2024, 2, 15)}, {MOTIRETIRO, 1}})});
    const Rows recorded = stored();
    open("pl_m_emp");
    for (const char* button : {"Command2", "Command1"}) {  // modify, and add
        pickFirstAnd(button);
        refuseAnImpossibleWithdrawal();
        EXPECT_EQ(clerk.screen(), "pl_m_emp");
    }
    EXPECT_TRUE(stored() == recorded);
}

class ClosedMonthEditor : public EmployeeScreens {
public:
    ~ClosedMonthEditor() override { clerk.closeEverything(); }

protected:
    void edit(int code, int month, int year) {
        clerk.act([=, this] {
            editClosedMonth({months, parameters, divisions, branches}, code, month, year);
        });
    }

    Table months{company.folder(), pl_emplm::layout()};
    Table parameters{company.folder(), pl_codig::layout()};
    Table divisions{company.folder(), pl_divi::layout()};
    Table branches{company.folder(), cn_sucur::layout()};
};

TEST_F(ClosedMonthEditor, CorrectsTheIdentityOfOneRowAndNoAmount) {
    const auto monthRow = [](int code, int month, int year) {
        return employee(code, {{NO_MES, month},
                               {ANIO, year},
                               {PROCESADO, "S"},
                               {TIPO_PLAN, 0},
                               {DIVISION, 2},
                               {CHK_FPC_2X, 23},
                               {TBASICO, 5500},
                               {GANADO, 5250},
                               {CLAVE, 0},
                               {SUCURSAL, 0},
                               {MOTIRETIRO, 0},
                               {NO_JUBILAD, 0},
                               {DISCAPASN, 0},
                               {TUTORDISSN, 0}});
    };
    Rows expected = {monthRow(1, 4, 2023), monthRow(1, 5, 2022), monthRow(2, 5, 2023),
                     monthRow(1, 5, 2023)};
    company.append(pl_emplm::layout(), expected);

    edit(1, 5, 2023);
    EXPECT_EQ(
        clerk.caption(),
        "MODIFICACION DE DATOS DE LA PLANILLA CORRESPONDIENTE A :   Mes --->  5   Año --->  2023");
    for (const char* fixed :
         {"CmbTipo_Planilla", "cmbdivision", "Txtbasico", "OPG_Obrero", "Chk_FPC_Col21"}) {
        EXPECT_FALSE(clerk.isEnabled(fixed)) << fixed;
    }
    clerk.fill("TxtAP_PATERNO", "MUÑOZ");
    clerk.choose("Cmb_MotiRetiro", 2);
    clerk.fill("TxtFe_Retiro", "15022024");
    EXPECT_EQ(
        accept(),
        wrong("ERROR!!! El MES de la fecha de RETIRO no corresponde a la PLANILLA seleccionada "));
    clerk.type("15052023");
    EXPECT_EQ(accept(), (Message{"Datos del Empleado Modificado", "Datos modificados"}));
    EXPECT_TRUE(isAtMenu());

    expected.back().set(AP_PATERNO, "MUÑOZ");
    expected.back().set(NOMBRE, "MUÑOZ MAMANI ANA MARÍA");
    expected.back().set(FE_RETIRO, Date(2023, 5, 15));
    expected.back().set(MOTIRETIRO, 2);
    EXPECT_TRUE(company.rows(pl_emplm::layout()) == expected);
}

TEST_F(ClosedMonthEditor, AnImpossibleDateLeavesTheRowAsItWas) {
    const Rows recorded = {
        employee(1, {{NO_MES, 2}, {ANIO, 2024}, {FE_RETIRO, Date(2024, 2, 15)}, {MOTIRETIRO, 1}})};
    company.append(pl_emplm::layout(), recorded);
    edit(1, 2, 2024);
    refuseAnImpossibleWithdrawal();
    EXPECT_TRUE(isAtMenu());
    EXPECT_TRUE(company.rows(pl_emplm::layout()) == recorded);
}

TEST_F(ClosedMonthEditor, CanOnlyBeCancelledWithoutItsRow) {
    edit(1, 5, 2023);
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Código no encontrado", "Código inexistente", Icon::information}));
    EXPECT_FALSE(clerk.isEnabled("Cmd_Ok"));
    clerk.click("Cmd_nOk");
    EXPECT_TRUE(isAtMenu());
}

}  // namespace
}  // namespace xud
