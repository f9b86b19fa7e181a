/*
 * Draws text, rules and pictures for a report, taking millimetres from a movable origin and
 * turning them into the painter's units. Text widths come from one cached table of advances, which
 * serves `widthOf` for planning and `Canvas::text` and `write` for wrapping, shrinking and
 * aligning, so that what a caller measures agrees with what is drawn.
 */
#include "platform/reports/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "platform/forms/qt_text.h"

namespace xud::report {
namespace {

// The painter works in hundredths of a millimetre, since a font's size is a whole number.
constexpr double unitsPerMillimetre = 100;
constexpr double millimetresPerPoint = 25.4 / 72;

// As shares of the size of the type.
constexpr double lineSpacing = 1.12;
constexpr double capitalHeight = 0.7;

/// Neither hinted nor kerned, so that a text is as wide as its characters on every device.
QFont fontOf(int size, bool bold) {
    QFont font({"Arial", "Liberation Sans"});
    font.setPixelSize(size);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Of a type whose size is 1. Asking Qt about each text would cost as much as drawing it.
double advanceOf(QStringView text, bool bold) {
    constexpr int largeSize = 1000;
    static std::array<std::vector<double>, 2> known;
    std::vector<double>& advances = known.at(bold ? 1 : 0);
    double sum = 0;
    for (const QChar c : text) {
        if (c.unicode() >= advances.size()) advances.resize(c.unicode() + 1);
        double& advance = advances[c.unicode()];
        // 0 marks a character not asked about yet. Advances of 500 and 250 at size 1000 make a
        // text 0.75 wide.
        if (advance == 0) advance = QFontMetricsF(fontOf(largeSize, bold)).horizontalAdvance(c);
        sum += advance;
    }
    return sum / largeSize;
}

/// A word that is wider than `room` gets a line of its own.
QStringList wrapped(const QString& text, double room, bool bold) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            // With room for 5, words 2 wide and blanks of 0.3, two words take 4.3 and share a
            // line; a third would make 6.6 and starts the next.
            const bool breaks = !line.isEmpty() && advanceOf(longer, bold) > room;
            if (breaks) lines << line;
            line = breaks ? word : longer;
        }
        // Done for an empty paragraph too, so that two breaks in a row leave a blank line.
        lines << line;
    }
    return lines;
}

QPen penOf(const Stroke& stroke) {
    return {stroke.colour, stroke.width * unitsPerMillimetre, stroke.style, Qt::FlatCap,
            Qt::MiterJoin};
}

}  // namespace

double widthOf(std::string_view text, const Type& type) {
    // A share of 0.75 in 10 points is 0.75 * 10 * 0.353, or about 2.65 mm.
    return advanceOf(toQt(text), type.isBold) * type.points * millimetresPerPoint;
}

QImage pictureIn(std::string_view bytes) {
    constexpr std::size_t longestWrapping = 4096;
    for (std::size_t start = 0; start < std::min(bytes.size(), longestWrapping); ++start) {
        const std::string_view rest = bytes.substr(start);
        for (const char* signature : {"BM", "\x89PNG", "\xFF\xD8\xFF", "GIF8"}) {
            if (!rest.starts_with(signature)) continue;
            QImage picture = QImage::fromData(QByteArrayView(rest.data(), std::ssize(rest)));
            // A short signature can turn up by chance in the wrapping, so a match counts only if
            // Qt can decode a picture from there; otherwise the search goes on.
            if (!picture.isNull()) return picture;
        }
    }
    return {};
}

Canvas::Canvas(QPainter& painter, double dotsPerMillimetre) : painter_(painter) {
    painter_.save();
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                            QPainter::LosslessImageRendering);
    painter_.scale(dotsPerMillimetre / unitsPerMillimetre, dotsPerMillimetre / unitsPerMillimetre);
}

Canvas::~Canvas() {
    painter_.restore();
}

QPointF Canvas::placeOf(QPointF point) const {
    return (origin_ + point) * unitsPerMillimetre;
}

QRectF Canvas::placeOf(const QRectF& box) const {
    return {placeOf(box.topLeft()), box.size() * unitsPerMillimetre};
}

void Canvas::text(const QRectF& box, std::string_view text, const Type& type) {
    if (text.empty()) return;
    constexpr double smallestSize = 0.2;
    // Absorbs rounding: a column may be just as wide as its longest text, which would otherwise
    // wrap.
    constexpr double slack = 0.001;
    const QString whole = toQt(text);
    double size = type.points * millimetresPerPoint;
    const auto fitsAcross = [&](const QString& line) {
        return advanceOf(line, type.isBold) * size <= box.width() + slack;
    };
    if (!whole.contains('\n') && fitsAcross(whole)) return write(whole, box, size, type);

    QStringList lines;
    // Wraps anew at each size, as smaller type gets more on a line. Two lines at size 2 need 2 * 2
    // * 1.12 = 4.48; in a box 4.4 high, one step to 1.94 brings them to 4.35. Below `smallestSize`
    // the loop ends whether the text fits or not.
    for (;; size *= 0.97) {
        lines = wrapped(whole, box.width() / size, type.isBold);
        const bool fitsDown =
            static_cast<double>(lines.size()) * size * lineSpacing <= box.height();
        if (size < smallestSize || (fitsDown && std::ranges::all_of(lines, fitsAcross))) break;
    }
    const double step = size * lineSpacing;
    // Raised by half the steps between the lines, which keeps the block centred: two lines lie
    // half a step above and below the middle.
    QRectF place = box.translated(0, -step * static_cast<double>(lines.size() - 1) / 2);
    for (const QString& line : lines) {
        write(line, place, size, type);
        place.translate(0, step);
    }
}

void Canvas::write(const QString& line, const QRectF& box, double size, const Type& type) {
    const std::pair font(qRound(size * unitsPerMillimetre), type.isBold);
    // `font_` mirrors the painter's font to spare a `setFont` for each text, which holds only
    // while nothing else sets one.
    if (std::exchange(font_, font) != font) painter_.setFont(fontOf(font.first, font.second));
    painter_.setPen(type.colour);

    // Measured at the rounded size, the one that is drawn. Of 6 mm to spare, the indent is 0 at
    // the left, 6 at the right and 3 when centred.
    const double spare =
        box.width() - advanceOf(line, type.isBold) * font.first / unitsPerMillimetre;
    const double indent = type.align == Align::left    ? 0
                          : type.align == Align::right ? spare
                                                       : spare / 2;
    painter_.drawText(placeOf({box.left() + indent, box.center().y() + size * capitalHeight / 2}),
                      line);
}

void Canvas::lines(std::span<const QLineF> lines, const Stroke& stroke) {
    QPainterPath path;
    for (const QLineF& line : lines) {
        path.moveTo(placeOf(line.p1()));
        path.lineTo(placeOf(line.p2()));
    }
    painter_.setPen(penOf(stroke));
    painter_.drawPath(path);
}

void Canvas::frame(const QRectF& box, const Stroke& stroke) {
    // No brush is set here, so the box stays hollow as long as the painter came without one.
    painter_.setPen(penOf(stroke));
    painter_.drawRect(placeOf(box));
}

void Canvas::fill(const QRectF& box, const QColor& colour) {
    painter_.fillRect(placeOf(box), colour);
}

void Canvas::picture(const QRectF& box, const QImage& picture) {
    painter_.drawImage(placeOf(box), picture);
}

}  // namespace xud::report
