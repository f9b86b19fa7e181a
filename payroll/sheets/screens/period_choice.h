#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/choices.h"
#include "platform/forms/layout.h"
#include "platform/tables/table.h"
#include "platform/values/message.h"

namespace xud {

/// What a printing screen lets the user choose among: the months, or the types of aguinaldo.
struct Periods {
    std::string listName;
    std::string numberBoxName;
    std::string nameBoxName;
    Entries entries;
    const Layout& table;
    RowFilter (*filterOf)(int entry);
    Message noneChosen;
    Message noRows;
};

const Periods& months();

/// The list of the periods, and the boxes that show the one last loaded.
class PeriodChoice {
public:
    /// The table must outlive it.
    PeriodChoice(const Periods& periods, const Table& table);

    /// Whenever the user picks an entry or leaves the list, `rows` become that entry's, in the
    /// order of the table, and `loaded` runs. Where there is no entry or no row, the user is told
    /// instead.
    void loadInto(Rows& rows, Action loaded);
    /// Shows the chosen entry, with the year and the payment date of that row.
    void show(const Row& first);

    /// The chosen entry in capitals.
    std::string chosenName() const;
    int shownEntry() const { return static_cast<int>(number.whole()); }
    /// The boxes, side by side.
    ui::Item boxes(const std::string& paidLabel = "Fecha Pago :");

    DropList list;
    NumberBox number;
    TextBox name;
    NumberBox year{"TxtNo_Anio", NumberFormat("9999").blankWhenZero()};
    DateBox paid{"TxtFe_Pago"};

private:
    const Periods& periods_;
    const Table& table_;
};

}  // namespace xud
