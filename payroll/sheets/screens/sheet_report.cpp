#include "payroll/sheets/screens/sheet_report.h"

#include "payroll/employees/payroll_record.h"
#include "payroll/sheets/printed_values.h"
#include "payroll/sheets/screens/letterhead.h"
#include "payroll/sheets/sheet_rows.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace xud {

using namespace report;

namespace {

// Room for the heading beside the title, and for the last row with all that stays with it.
constexpr double narrowest = 240;
constexpr double lowest = 110;

std::vector<Group> groupsOf(Rows rows) {
    std::vector<Group> groups;
    for (auto& [name, members] : splitByDivision(std::move(rows))) {
        groups.push_back({name, std::move(members)});
    }
    return groups;
}

}  // namespace

SheetReport SheetReport::named(const std::string& layout,
                               std::span<const SheetDefinition> definitions, SheetContent content) {
    for (const SheetDefinition& definition : definitions) {
        if (const auto margins = MarginVariant::ofLayout(layout, definition.prefix)) {
            return {definition, *margins, std::move(content)};
        }
    }
    throw Error(Error::Kind::missing, "No existe el reporte " + layout + ".");
}

SheetReport::SheetReport(const SheetDefinition& definition, MarginVariant margins,
                         SheetContent content)
    : margins_(margins),
      content_(std::move(content)),
      note_(definition.note && !content_.rows.empty() ? definition.note(content_.rows[0]) : ""),
      listing_(definition.columns, groupsOf(std::move(content_.rows)), definition.look) {}

std::string SheetReport::title() const {
    return trimmed(content_.title + ' ' + content_.period);
}

QMarginsF SheetReport::addedMargins() const {
    return QMargins(margins_.addedLeft(), 0, 0, margins_.addedBottom());
}

QSizeF SheetReport::leastRoom() const {
    return {std::max(narrowest, listing_.leastWidth()), lowest};
}

Bands SheetReport::bands(QSizeF room) const {
    std::vector<Band> body = listing_.body(room.width());
    body.back().staysWithNext = true;
    body.push_back(signatureBlock(room.width()));
    return {pageHeading(room.width()), std::move(body), pageFoot(room.width())};
}

Band SheetReport::pageHeading(double width) const {
    const Band columns = listing_.headings(width);
    const auto draw = [=, this](Canvas& canvas) {
        drawHeading(canvas, 0, width, content_.letterhead, content_.title, content_.period);
        canvas.moveDown(headingHeight);
        columns.draw(canvas);
    };
    return {headingHeight + columns.height, draw};
}

Band SheetReport::signatureBlock(double width) const {
    const auto draw = [width, &block = content_.signature](Canvas& canvas) {
        canvas.text({0, 3, width, 5}, block.Lugfecha, Type{9}.right());
        const auto line = [&](int place, const std::string& written, const char* caption) {
            drawSignatureLine(canvas, {width * (0.07 + 0.31 * place), 24}, width * 0.24, written,
                              caption);
        };
        line(0, block.Nom_Empleador_o_Rep_Legal, "REPRESENTANTE LEGAL");
        line(1, block.No_Doc_Identidad, "Nº DE DOCUMENTO DE IDENTIDAD");
        line(2, "", "FIRMA");
    };
    return {29, draw};
}

PageFoot SheetReport::pageFoot(double width) const {
    const auto draw = [this, width](Canvas& canvas, int page, int TPageno) {
        constexpr double numberWidth = 35;
        canvas.text({0, 1.5, width - numberWidth, 4}, note_, Type{7.5});
        canvas.text({width - numberWidth, 1.5, numberWidth, 4},
                    "Página " + std::to_string(page) + " de " + std::to_string(TPageno),
                    Type{7.5}.right());
    };
    return {5.5, draw};
}

report::Column column::text(const std::string& heading, const TextField& field, double leastWidth,
                            double mostWidth, const std::string& over) {
    const auto text = [field](const Row& row) { return trimmed(row[field]); };
    return {heading, TextCell{text, Align::left, leastWidth, mostWidth}, over};
}

report::Column column::count(const std::string& heading, const WholeField& field,
                             const std::string& over) {
    const auto text = [field](const Row& row) { return std::to_string(row[field]); };
    return {heading, TextCell{text, Align::centre, 4}, over};
}

report::Column column::amount(const std::string& heading, const DecimalField& field,
                              const std::string& over) {
    return {heading, AmountCell{[field](const Row& row) { return row[field]; }}, over};
}

report::Column column::result(const std::string& heading, const DecimalField& field,
                              const std::string& over) {
    report::Column bold = amount(heading, field, over);
    std::get<AmountCell>(bold.cell).isBold = true;
    return bold;
}

report::Column column::number() {
    return count("Nº", record::NRO);
}

report::Column column::document() {
    return {"Documento de identidad", TextCell{documentOf, Align::left, 0, 19}};
}

report::Column column::name(double mostWidth) {
    return text("Apellidos y nombres", record::NOMBRE, 34, mostWidth);
}

report::Column column::post(double mostWidth) {
    return text("Cargo", record::CARGO, 18, mostWidth);
}

report::Column column::entryDate() {
    const auto text = [](const Row& row) { return row[record::FECHA].toString(); };
    return {"Fecha de ingreso", TextCell{text, Align::centre}};
}

report::Column column::roomToSign(double width) {
    return {"Firma del empleado", TextCell{.leastWidth = width}};
}

}  // namespace xud
