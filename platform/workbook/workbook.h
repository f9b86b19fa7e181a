#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/file_system.h"
#include "platform/tables/scratch.h"

namespace xud {

/// 0xRRGGBB
using Rgb = std::uint32_t;

constexpr Rgb rgb(Rgb red, Rgb green, Rgb blue) {
    return red << 16 | green << 8 | blue;
}

inline constexpr Rgb whiteFill = rgb(255, 255, 255);

/// The format that a spreadsheet application gives an amount typed as "1,234.50".
inline constexpr auto typedAmountFormat = "#,##0.00";

/// What a field becomes in its cell.
enum class CellKind {
    text,  ///< Trimmed. It stays text whatever it spells: "007", "=A1".
    number,
    date,          ///< An empty date leaves the cell empty.
    requiredDate,  ///< An empty date shows its bare slashes.
    numberOrText,  ///< A text field: a number where it spells one.
};

struct WorkbookColumn {
    std::string heading;
    Field field;
    CellKind kind;
    double width;          ///< In characters. A column of texts grows where one would be illegible.
    std::string format{};  ///< A number format. Empty for the general one; dd/mm/yyyy for dates.
    Rgb fill = whiteFill;  ///< Of the heading.
};

/// A workbook of one sheet in Arial: a row of bold, wrapped headings, then one ruled row per
/// record.
struct WorkbookLayout {
    enum class Line { thin, bold };
    enum class Alignment { general, centred };

    std::string sheetName = "Hoja1";
    bool numbersColumns = false;  ///< With 1, 2, 3... in a row above the headings.
    Line headingLines = Line::bold;
    int bodyFontSize = 8;
    Alignment bodyAlignment = Alignment::centred;
    std::vector<WorkbookColumn> columns;
};

/// Writes an .xlsx file. On failure it throws `Error` and leaves no file.
void writeWorkbook(const Path& file, const WorkbookLayout& layout, const Rows& rows);

}  // namespace xud
