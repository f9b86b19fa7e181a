#include "payroll/sheets/screens/slip_report.h"

#include <algorithm>

#include "payroll/employees/payroll_record.h"
#include "payroll/sheets/printed_values.h"
#include "payroll/sheets/screens/letterhead.h"
#include "platform/values/number_format.h"
#include "platform/values/text.h"

namespace xud {

using namespace record;
using namespace report;

namespace {

constexpr QSizeF slipSize{190, 120};
constexpr double cuttingGap = 16;  // half of it is the margin of each slip, once they are cut apart
constexpr QSizeF largestLogo{34, 15};

constexpr double padding = 2;
constexpr double gap = 2.5;
constexpr double barHeight = 5.5;
constexpr double linesHeight = 36;
constexpr double tallestLine = 7;
constexpr Type plain{8.5};

QRectF padded(const QRectF& box) {
    return box.adjusted(padding, 0, -padding, 0);
}

/// Returns the width that it takes up.
double drawLogo(Canvas& canvas, const QImage& logo) {
    if (logo.isNull()) return 0;
    const QSizeF size = QSizeF(logo.size()).scaled(largestLogo, Qt::KeepAspectRatio);
    canvas.picture({QPointF(0, (largestLogo.height() - size.height()) / 2), size}, logo);
    return size.width() + 2 * padding;
}

void drawEmployee(Canvas& canvas, double width, const Row& row) {
    struct Fact {
        const char* label;
        std::string value;
        double share;  // of the width
        Type type = plain;
    };
    const std::vector<Fact> lines[] = {
        {{"Apellidos y nombres", row[NOMBRE], 0.5, plain.bold()},
         {"Documento de identidad", documentOf(row), 0.2},
         {"Código", std::to_string(row[NUMERO]), 0.15},
         {"Fecha de pago", row[FE_PAGO].toString(), 0.15}},
        {{"Cargo", row[CARGO], 0.5},
         {"División", row[NOM_DIVI], 0.35},
         {"Fecha de ingreso", row[FECHA].toString(), 0.15}},
    };
    constexpr double factHeight = 8;
    for (const std::vector<Fact>& facts : lines) {
        QRectF box(0, 0, 0, factHeight);
        for (const Fact& fact : facts) {
            box = {box.topRight(), QSizeF(width * fact.share, factHeight)};
            canvas.frame(box, hairline);
            canvas.text(padded(box).adjusted(0, 0.6, 0, -4.6), fact.label, Type{6}.faint());
            canvas.text(padded(box).adjusted(0, 3.1, 0, -0.3), trimmed(fact.value), fact.type);
        }
        canvas.moveDown(factHeight);
    }
}

void drawLine(Canvas& canvas, const QRectF& place, const SlipLine& line, const Type& type) {
    const QRectF box = padded(place);
    const Type small = Type{7}.faint().right();
    const std::string amount = amountFormat(line.amount);
    const double amountWidth = std::max(18.0, widthOf(amount, type) + padding);
    const double basisWidth = widthOf(line.basis, small) + padding;
    canvas.text(box.adjusted(0, 0, -amountWidth - basisWidth, 0), line.item, type);
    canvas.text(box.adjusted(0, 0, -amountWidth, 0), line.basis, small);
    canvas.text(box, amount, (line.amount.isZero() ? type.faint() : type).right());
}

void drawAccount(Canvas& canvas, double left, double width, double lineHeight,
                 const SlipAccount& account) {
    const QRectF top(left, 0, width, barHeight);
    const QRectF bottom = top.translated(0, barHeight + linesHeight);
    canvas.fill(top, ink::shade);
    canvas.fill(bottom, ink::tint);
    canvas.line({bottom.topLeft(), bottom.topRight()}, thinLine);
    canvas.frame(top.united(bottom), thinLine);

    canvas.text(padded(top), account.heading, Type{8}.bold());
    QRectF box(left, barHeight + padding / 2, width, lineHeight);
    for (const SlipLine& line : account.lines) {
        drawLine(canvas, box, line, plain);
        box.translate(0, lineHeight);
    }
    drawLine(canvas, bottom, account.result, plain.bold());
}

void drawPayable(Canvas& canvas, double width, const Slip& slip, const std::string& words) {
    const QRectF whole(0, 0, width, 10);
    const QRectF figure = whole.adjusted(width - 74, 0, 0, 0);
    canvas.fill(figure, ink::shade);
    canvas.frame(whole, thickLine);
    canvas.text(padded(whole).adjusted(0, 0.5, -figure.width(), -0.5),
                "Son: " + words + " Bolivianos", plain);
    canvas.text(padded(figure), "LÍQUIDO PAGABLE", plain.bold());
    canvas.text(padded(figure).adjusted(30, 0, 0, 0), "Bs " + amountFormat(slip.payable),
                Type{11.5}.bold().right());
    canvas.text(padded({0, whole.bottom() + 0.5, width, 4.5}), slip.remark, Type{7.5});
}

}  // namespace

QSizeF SlipReport::leastRoom() const {
    return {slipSize.width(), 2 * slipSize.height() + cuttingGap};
}

Bands SlipReport::bands(QSizeF room) const {
    const double half = room.height() / 2;
    Bands bands;
    for (const Row& row : content_.rows) {
        const bool isUpper = bands.body.size() % 2 == 0;
        const auto draw = [=, this, &row](Canvas& canvas) {
            if (isUpper) {
                canvas.line({0, half, room.width(), half}, {0.25, ink::faint, Qt::DashLine});
            } else {
                canvas.moveDown(cuttingGap / 2);
            }
            drawSlip(canvas, room.width(), row);
        };
        bands.body.push_back({half, draw});
    }
    return bands;
}

void SlipReport::drawSlip(Canvas& canvas, double width, const Row& row) const {
    const Slip slip = content_.slipOf(row);
    const double logoWidth = drawLogo(canvas, content_.logo);
    drawHeading(canvas, logoWidth, width, content_.company, content_.title, slip.period);
    canvas.moveDown(headingHeight);
    drawEmployee(canvas, width, row);
    canvas.moveDown(gap);

    const double accountWidth = (width - gap) / 2;
    const auto lines =
        static_cast<double>(std::max(slip.left.lines.size(), slip.right.lines.size()));
    const double lineHeight = std::min(tallestLine, (linesHeight - padding) / lines);
    drawAccount(canvas, 0, accountWidth, lineHeight, slip.left);
    drawAccount(canvas, accountWidth + gap, accountWidth, lineHeight, slip.right);
    canvas.moveDown(linesHeight + 2 * barHeight + gap);

    drawPayable(canvas, width, slip, row[DOMICILIO]);
    drawSignatureLine(canvas, {width * 0.1, 29.5}, width * 0.3, "", "EMPLEADOR");
    drawSignatureLine(canvas, {width * 0.6, 29.5}, width * 0.3, "", "RECIBÍ CONFORME");
}

}  // namespace xud
