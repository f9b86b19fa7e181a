#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/forms/labels.h"

class QBoxLayout;
class QGridLayout;

// Nested rows, columns, forms and groups, so that the code has the shape of the screen:
//
//     setBody(ui::Column{
//         ui::title("Crear un nuevo usuario"),
//         ui::Form{
//             {"Nombre de usuario :", txtusuario},
//             {"Contraseña :", txtclave},
//         },
//     });
//
// The focus moves through the controls in the order in which they are written.

namespace xud::ui {

/// A control, a text or a nested arrangement. It is placed once.
class Item {
public:
    Item(QWidget& widget) : widget_(&widget) {}
    Item(const std::string& text, TextStyle style = TextStyle::plain)
        : widget_(new StyledText(text, style)) {}
    Item(const char* text) : Item(std::string(text)) {}

    /// Blank room that takes whatever is left over.
    static Item stretch() { return {}; }

    void addTo(QBoxLayout& box) const;
    void addTo(QGridLayout& grid, int row, int column, Qt::Alignment alignment = {},
               int span = 1) const;
    bool growsTo(Qt::Orientation direction) const;

protected:
    Item() = default;
    QBoxLayout& arrange(std::initializer_list<Item> items, Qt::Orientation direction);

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    Qt::Orientations grows_;  // of a layout, which cannot tell while its widgets have no window
};

inline const Item stretch = Item::stretch();

inline Item hint(const std::string& text) {
    return {text, TextStyle::hint};
}
inline Item heading(const std::string& text) {
    return {text, TextStyle::heading};
}
inline Item title(const std::string& text) {
    return {text, TextStyle::title};
}
inline Item paragraph(const std::string& text) {
    return {text, TextStyle::paragraph};
}
inline Item note(const std::string& text) {
    return {text, TextStyle::note};
}
inline Item warning(const std::string& text) {
    return {text, TextStyle::warning};
}

/// Side by side, from the left.
struct Row : Item {
    Row(std::initializer_list<Item> items);
};

/// One below the other, from the top.
struct Column : Item {
    Column(std::initializer_list<Item> items);
};

/// Lines of a label and what it names, or of several such pairs, aligned in columns.
struct Form : Item {
    using Line = std::vector<Item>;

    Form(std::initializer_list<Line> lines) : Form(std::vector<Line>(lines)) {}
    /// Forms given the same least `widths` of their columns line up with each other, and the last
    /// item of a shorter line runs on to the right edge.
    explicit Form(const std::vector<Line>& lines, const std::vector<int>& widths = {});
};

/// A light plate with a heading, which may be empty.
struct Group : Item {
    Group(const std::string& heading, const Item& content);
};

}  // namespace xud::ui

namespace xud {

class Plate : public QWidget {
public:
    explicit Plate(const std::string& heading);

    void hold(const ui::Item& content);
    StyledText& heading() { return *heading_; }

private:
    void paintEvent(QPaintEvent* event) override;

    QBoxLayout* column_;
    StyledText* heading_;
};

/// A group that its screen hides, disables or renames: `panel.hold(ui::Form{...})`.
class Panel : public ControlOf<Plate> {
public:
    explicit Panel(const std::string& name, const std::string& heading = {})
        : ControlOf(name, heading) {}

    void setHeading(const std::string& text);
};

}  // namespace xud
