#pragma once

#include <vector>

#include "payroll/employees/code_lists.h"
#include "platform/forms/boxes.h"
#include "platform/forms/choices.h"

// Controls that each carry one field of a payroll record.

namespace xud {

class RecordControl;
using RecordControls = std::vector<RecordControl*>;

class RecordControl {
public:
    virtual ~RecordControl() = default;

    virtual void load(const Row& employee) = 0;
    virtual void store(Row& employee) const = 0;

protected:
    /// Enters itself among the controls of its form.
    explicit RecordControl(RecordControls& form) { form.push_back(this); }
};

template <class Box, class TypedField>
class RecordBox : public Box, public RecordControl {
public:
    template <class... Limits>
    RecordBox(RecordControls& form, const std::string& name, TypedField field, Limits... limits)
        : Box(name, limits...), RecordControl(form), field_(field) {}

    void load(const Row& employee) override { Box::setValue(shown(employee[field_])); }
    void store(Row& employee) const override { employee.setValue(field_, Box::value()); }

private:
    static std::string shown(const std::string& text) { return trimmed(text); }
    static auto shown(auto value) { return value; }

    TypedField field_;
};

struct RecordText : RecordBox<TextBox, TextField> {
    using RecordBox::RecordBox;
    RecordText(RecordControls& form, const std::string& name, TextField field)
        : RecordBox(form, name, field, field.width()) {}
};

using RecordDate = RecordBox<DateBox, DateField>;
using RecordWhole = RecordBox<NumberBox, WholeField>;
using RecordMoney = RecordBox<NumberBox, MoneyField>;

template <class Chooser>
class RecordChoice : public Chooser, public RecordControl {
public:
    template <class... Arrangement>
    RecordChoice(RecordControls& form, const std::string& name, CodeList list,
                 Arrangement... arrangement)
        : Chooser(name, list.captions(), 0, arrangement...),
          RecordControl(form),
          list_(std::move(list)) {}

    void load(const Row& employee) override { Chooser::setValue(list_.entryOf(employee)); }
    void store(Row& employee) const override { list_.store(Chooser::value(), employee); }

    /// What the chosen entry of a list of numbers stores; 0 for none.
    Decimal code() const {
        const int entry = Chooser::value();
        return entry == 0 ? 0 : std::get<Decimal>(list_.entries.at(entry - 1).stored);
    }

private:
    CodeList list_;
};

using RecordList = RecordChoice<DropList>;
using RecordOptions = RecordChoice<OptionGroup>;

}  // namespace xud
