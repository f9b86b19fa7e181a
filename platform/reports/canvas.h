#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <span>
#include <string_view>

class QPainter;

// What bands draw with. Every length is in millimetres, on the screen as on paper.

namespace xud::report {

/// Greys only: these pages are photocopied.
namespace ink {
inline constexpr QColor black{0, 0, 0};
inline constexpr QColor faint{96, 96, 96};
inline constexpr QColor rule{170, 170, 170};
inline constexpr QColor shade{226, 226, 226};
inline constexpr QColor tint{243, 243, 243};
}  // namespace ink

enum class Align { left, centre, right };

struct Type {
    double points = 0;
    bool isBold = false;
    Align align = Align::left;
    QColor colour = ink::black;

    constexpr Type bold() const { return {points, true, align, colour}; }
    constexpr Type faint() const { return {points, isBold, align, ink::faint}; }
    constexpr Type aligned(Align side) const { return {points, isBold, side, colour}; }
    constexpr Type centred() const { return aligned(Align::centre); }
    constexpr Type right() const { return aligned(Align::right); }
};

struct Stroke {
    double width = 0;
    QColor colour = ink::black;
    Qt::PenStyle style = Qt::SolidLine;
};

inline constexpr Stroke hairline{0.1, ink::rule};
inline constexpr Stroke thinLine{0.18};
inline constexpr Stroke thickLine{0.4};

/// The width of a text on one line.
double widthOf(std::string_view text, const Type& type);

/// The picture in those bytes, be they a picture file or an object that embeds one; a null one when
/// there is none.
QImage pictureIn(std::string_view bytes);

class Canvas {
public:
    /// The painter is the canvas's for as long as that lives.
    Canvas(QPainter& painter, double dotsPerMillimetre);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// The place from which what follows is measured.
    void setOrigin(QPointF origin) { origin_ = origin; }
    void moveDown(double distance) { origin_.ry() += distance; }

    /// Midway between the top and the bottom of the box. A text is never cut: it breaks at blanks
    /// and at "\n", and shrinks until it fits.
    void text(const QRectF& box, std::string_view text, const Type& type);
    void line(const QLineF& line, const Stroke& stroke) { lines({&line, 1}, stroke); }
    void lines(std::span<const QLineF> lines, const Stroke& stroke);
    void frame(const QRectF& box, const Stroke& stroke);
    void fill(const QRectF& box, const QColor& colour);
    void picture(const QRectF& box, const QImage& picture);

private:
    QPointF placeOf(QPointF point) const;
    QRectF placeOf(const QRectF& box) const;
    void write(const QString& line, const QRectF& box, double size, const Type& type);

    QPainter& painter_;
    QPointF origin_;
    std::pair<int, bool> font_;  // the painter's: its size, and whether it is bold
};

}  // namespace xud::report
