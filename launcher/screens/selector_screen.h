#pragma once

#include <optional>

#include "launcher/screens/register_form.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"
#include "platform/forms/grid.h"
#include "platform/forms/screen.h"

namespace xud {

/// The names of a company folder and of a company-year folder in it.
struct ChosenYear {
    std::string sdir1x;
    std::string sdir2x;
};

/// Lists the companies as they were when it opened, and the fiscal years of the chosen one.
class SelectorScreen : public Screen {
public:
    explicit SelectorScreen(const InstallTree& install);

    /// Nothing when the launcher is to end.
    const std::optional<ChosenYear>& chosen() const { return chosen_; }

private:
    using Search = Rows (*)(Rows, const std::string&);

    void layOut();
    void tieSearch(TextBox& box, Picture& magnifier, TextBox& other, Search search, Field column);
    void tieButtons();

    void enterGrid(const Field& column);
    void followGrid();
    void chooseCompany(const Row& company);
    void forgetCompany();
    void chooseYear();

    /// Shows `noneExists`, or asks under `title` for a company to be chosen, unless one is.
    bool hasCompany(const Message& noneExists, const std::string& title);
    void runForm(RegisterForm&& form);
    void updateVersion();

    void closeRequested() override { finish(); }
    bool eventFilter(QObject* searchBox, QEvent* event) override;

    CompanyRegister register_;
    const Rows EMPRESASTX;
    std::string TxtCod_Emp;  ///< The code of the chosen company; empty for none.
    std::optional<ChosenYear> chosen_;

    TextBox Text1{"Text1", 60};
    TextBox Text2{"Text2", 13, TextBox::Kind::digits};
    Picture Image1{"Image1", "find_18.bmp", 20};
    Picture Image2{"Image2", "find_18.bmp", 20};
    Grid Grid1;
    ListBox List2{"List2"};
    PictureButton CMD_Add_Emp;
    PictureButton CMD_Add_Gest;
    PictureButton CMD_Mod_Emp;
    PictureButton CMD_Del_Emp;
    PictureButton CMD_Act_Ver;
    PictureButton Command3;
};

}  // namespace xud
