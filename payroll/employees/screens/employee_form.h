#pragma once

#include <functional>
#include <vector>

#include "payroll/employees/employee_register.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/employees/screens/contribution_panel.h"
#include "platform/forms/buttons.h"
#include "platform/forms/screen.h"

namespace xud {

/// The form of one employee's payroll record. What it is opened for is data: it shows the record,
/// checks what was typed and hands it on.
class EmployeeForm : public Screen {
public:
    enum class Editable { everything, personalData, nothing };
    /// What became of Aceptar, which has told the user of a refusal; but for a refusal for what
    /// another user stored meanwhile, which the form tells once it shows what is stored.
    struct Answer {
        enum class Kind { done, refused, storedMeanwhile };
        Kind kind = Kind::refused;
        /// Of `done`, shown once the form has closed; of `storedMeanwhile`, once it shows what is
        /// stored.
        Message message;
    };

    struct Purpose {
        std::string name;
        std::string caption;
        Frame frame;
        Row employee = blankEmployee();
        Editable editable = Editable::everything;
        PayrollMonth period;
        std::string otherMonth;  ///< The refusals of a withdrawal outside the period.
        std::string otherYear;
        std::vector<Message> warnings;  ///< Shown as the form opens.
        /// Done closes the form. Without it, Aceptar is disabled.
        std::function<Answer(const Row& typed, const FilledEmployee& filled)> accept;
        /// After Aceptar was refused for what another user stored meanwhile: the employee, the
        /// period and the caption as they are now, which the form then shows.
        std::function<void(Purpose&)> fillAnew;
    };

    /// Reads PL_CODIG, PL_DIVI and CN_SUCUR here and now.
    EmployeeForm(Purpose purpose, const Table& parameters, const Table& divisions,
                 const Table& branches);

    bool wasAccepted() const { return accepted_; }

private:
    static constexpr int sideBySide = 2;

    void opened() override;
    void load();
    void sizeControls();
    void arrange();
    void restrictEditing();
    bool passesChecks();
    void accept();

    Purpose purpose_;
    FilledEmployee filled_;
    bool accepted_ = false;
    RecordControls all_;

    RecordWhole TxtNumero{all_, "TxtNumero", record::NUMERO,
                          NumberFormat("9999999999").blankWhenZero()};
    RecordList CmbTipo_Planilla{all_, "CmbTipo_Planilla", codes::payrollTypes()};
    RecordList cmbdivision;
    RecordList cmb_sucursal;
    RecordList CMB_TDOC{all_, "CMB_TDOC", codes::documentTypes()};
    RecordText TxtCnTDociden{all_, "TxtCnTDociden", record::CNTDOCIDEN};
    RecordList CMB_EXDOC{all_, "CMB_EXDOC", codes::issuingPlaces()};
    RecordText TxtAP_PATERNO{all_, "TxtAP_PATERNO", record::AP_PATERNO};
    RecordText TxtAP_MATERNO{all_, "TxtAP_MATERNO", record::AP_MATERNO};
    RecordText TxtNOMBRES{all_, "TxtNOMBRES", record::NOMBRES};
    RecordText TxtPaisNacion{all_, "TxtPaisNacion", record::PAISNACION};
    RecordDate TxtFe_Nac{all_, "TxtFe_Nac", record::FE_NAC};
    RecordOptions OPG_MV{all_, "OPG_MV", codes::sexes(), sideBySide};
    RecordText Txtseguro{all_, "Txtseguro", record::SEGURO};
    RecordText Txtdomicilio{all_, "Txtdomicilio", record::DOMICILIO};

    RecordText Txtcargo{all_, "Txtcargo", record::CARGO, 40};
    RecordList CMB_CLaboral{all_, "CMB_CLaboral", codes::labourClasses()};
    RecordDate TxtFecha{all_, "TxtFecha", record::FECHA};
    RecordList CMB_MContrato{all_, "CMB_MContrato", codes::contractModalities()};
    RecordOptions OPG_TContrato{all_, "OPG_TContrato", codes::contractTypes(), sideBySide};
    RecordMoney Txtbasico{all_, "Txtbasico", record::BASICO, amountFormat};
    RecordWhole Txtcategoria{all_, "Txtcategoria", record::CATEGORIA, "99999"};
    RecordOptions OPG_Obrero{all_, "OPG_Obrero", codes::manualWorker(), sideBySide};
    RecordDate TxtFe_Retiro{all_, "TxtFe_Retiro", record::FE_RETIRO};
    RecordList Cmb_MotiRetiro{all_, "Cmb_MotiRetiro", codes::withdrawalReasons()};

    RecordList Cmb_csalud{all_, "Cmb_csalud", codes::healthFunds()};
    RecordOptions OPG_DiscapaSN{all_, "OPG_DiscapaSN", codes::disabled()};
    RecordOptions OPG_TutorDisSN{all_, "OPG_TutorDisSN", codes::tutor()};
    RecordOptions OPG_Jubilado{all_, "OPG_Jubilado", codes::retired(), sideBySide};
    RecordOptions OPG_AportAFPSN{all_, "OPG_AportAFPSN", codes::contributes(), sideBySide};
    RecordOptions OPG_AFP{all_, "OPG_AFP", codes::pensionFunds(), sideBySide};
    RecordText TxtNUA_CUA{all_, "TxtNUA_CUA", record::NUA_CUA};
    ContributionPanel contributions_;

    AcceptButton Cmd_Ok{"Cmd_Ok", "Aceptar"};
    CancelButton Cmd_nOk{"Cmd_nOk", "Cancelar"};
};

/// Shows the refusal of a write; or else the form closes with `success`.
EmployeeForm::Answer reportWrite(const Refusal& refusal, const Message& success);
EmployeeForm::Answer reportWrite(const SaveRefusal& refusal, const Message& success);

inline const Message employeeModified{"Datos del Empleado Modificado", "Datos modificados"};

}  // namespace xud
