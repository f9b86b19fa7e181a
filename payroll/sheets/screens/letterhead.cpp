#include "payroll/sheets/screens/letterhead.h"

#include <algorithm>

namespace xud {

using namespace report;

namespace {

/// "NIT: 1020304025     Nº patronal: 01-231", without the parts that have no value.
std::string labelled(std::initializer_list<std::pair<const char*, std::string>> parts) {
    std::string line;
    for (const auto& [label, value] : parts) {
        if (!value.empty()) line += (line.empty() ? "" : "   ·   ") + (label + value);
    }
    return line;
}

struct Line {
    std::string text;
    Type type;
    double height;
};

double widestOf(const std::vector<Line>& lines) {
    double width = 0;
    for (const Line& line : lines) width = std::max(width, widthOf(line.text, line.type));
    return width;
}

void drawLines(Canvas& canvas, double left, double width, const std::vector<Line>& lines) {
    double top = 0;
    for (const Line& line : lines) {
        canvas.text({left, top, width, line.height}, line.text, line.type);
        if (!line.text.empty()) top += line.height;
    }
}

}  // namespace

void drawHeading(Canvas& canvas, double left, double right, const Letterhead& issuer,
                 const std::string& title, const std::string& period) {
    constexpr Type small{7.5};
    const std::vector<Line> who = {
        {issuer.Razon_S_, Type{11}.bold(), 6},
        {labelled({{"NIT: ", issuer.No_NIT_}, {"Nº patronal: ", issuer.NoPatronal_}}), small, 3.6},
        {labelled({{"Actividad: ", issuer.RActividad_}}), small, 3.6},
        {labelled({{"", issuer.Direccion_}, {"Teléfono: ", issuer.Telfs_}}), small, 3.6},
    };
    const std::vector<Line> what = {
        {title, Type{12}.bold().right(), 6},
        {period, Type{9.5}.bold().right(), 4.6},
        {"(Expresado en Bolivianos)", small.right(), 4},
    };
    // Where both do not fit, both shrink alike.
    constexpr double gap = 10;
    const double share = (right - left - gap) / (widestOf(who) + widestOf(what));
    drawLines(canvas, left, widestOf(who) * share, who);
    drawLines(canvas, right - widestOf(what) * share, widestOf(what) * share, what);
}

void drawSignatureLine(Canvas& canvas, QPointF start, double width, const std::string& written,
                       const std::string& caption) {
    canvas.text({start - QPointF(0, 5), QSizeF(width, 5)}, written, Type{8.5}.centred());
    canvas.line({start, start + QPointF(width, 0)}, thinLine);
    canvas.text({start, QSizeF(width, 4.5)}, caption, Type{7}.bold().centred());
}

}  // namespace xud
