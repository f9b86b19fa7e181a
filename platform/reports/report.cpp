#include "platform/reports/report.h"

#include <algorithm>

#include "platform/values/error.h"

namespace xud::report {
namespace {

constexpr double leastSide = 30;
constexpr double slack = 0.001;

/// The height of a band together with those that it stays with.
double heightOfRun(std::span<const Band> bands) {
    double height = 0;
    for (const Band& band : bands) {
        height += band.height;
        if (!band.staysWithNext) break;
    }
    return height;
}

}  // namespace

Pages::Pages(const Report& report, const QPageLayout& paper)
    : paperSize_(paper.fullRect(QPageLayout::Millimeter).size()) {
    const QRectF room =
        QRectF({}, paperSize_) - (paper.margins(QPageLayout::Millimeter) + report.addedMargins());
    if (std::min(room.width(), room.height()) < leastSide) {
        throw Error(Error::Kind::invalid,
                    "El reporte no cabe en el papel elegido con esos márgenes.");
    }
    const QSizeF least = report.leastRoom();
    reduction_ = std::min({1.0, room.width() / least.width(), room.height() / least.height()});
    room_ = {room.topLeft() / reduction_, room.size() / reduction_};
    bands_ = report.bands(room_.size());
    paginate();
}

void Pages::paginate() {
    const double room = room_.height() - bands_.pageHeading.height - bands_.pageFoot.height;
    const std::span<const Band> body = bands_.body;
    starts_ = {0};
    double used = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A run that is taller than a page breaks where it must.
        const bool isInsideRun = i > 0 && body[i - 1].staysWithNext;
        const double needed = isInsideRun ? body[i].height : heightOfRun(body.subspan(i));
        if (i > 0 && used + needed > room + slack) {
            starts_.push_back(i);
            used = body[i].reminder ? body[i].reminder->height : 0;
        }
        used += body[i].height;
    }
}

void Pages::paint(QPainter& painter, int page, double dotsPerMillimetre) const {
    Canvas canvas(painter, dotsPerMillimetre * reduction_);
    QPointF corner = room_.topLeft();
    const auto place = [&](const Band& band) {
        canvas.setOrigin(corner);
        if (band.draw) band.draw(canvas);
        corner.ry() += band.height;
    };

    place(bands_.pageHeading);
    const std::size_t first = starts_.at(page - 1);
    const std::size_t end = page < count() ? starts_[page] : bands_.body.size();
    for (std::size_t i = first; i < end; ++i) {
        const Band& band = bands_.body[i];
        if (i == first && band.reminder) place(*band.reminder);
        place(band);
    }
    canvas.setOrigin({room_.left(), room_.bottom() - bands_.pageFoot.height});
    if (bands_.pageFoot.draw) bands_.pageFoot.draw(canvas, page, count());
}

}  // namespace xud::report
