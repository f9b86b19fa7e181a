#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reports/canvas.h"

namespace xud::report {

/// A strip across the page, which is never split. It draws from its own top left corner, and only
/// when its page is wanted.
struct Band {
    double height = 0;
    std::function<void(Canvas&)> draw;
    bool staysWithNext = false;
    /// Goes first where this band begins a page: the heading of the group that it continues.
    std::shared_ptr<const Band> reminder;
};

struct PageFoot {
    double height = 0;
    std::function<void(Canvas&, int page, int TPageno)> draw;
};

struct Bands {
    Band pageHeading;
    std::vector<Band> body;
    PageFoot pageFoot;
};

/// A layout with its data, on no paper in particular.
class Report {
public:
    virtual ~Report() = default;

    virtual std::string title() const = 0;
    /// Beyond those of the page set-up. They are never reduced.
    virtual QMarginsF addedMargins() const { return {}; }
    /// Where a page has less room than this, the whole report is reduced until it fits.
    virtual QSizeF leastRoom() const = 0;
    /// For a room that is at least that. The bands may refer to the report.
    virtual Bands bands(QSizeF room) const = 0;
};

/// A report on a given paper: the one renderer of the page count, the preview and the print. The
/// report must outlive it. There is always at least one page, and they count from 1.
class Pages {
public:
    /// Throws `Error` when the margins leave no room.
    Pages(const Report& report, const QPageLayout& paper);

    int count() const { return static_cast<int>(starts_.size()); }
    /// In millimetres.
    QSizeF paperSize() const { return paperSize_; }
    /// With the paper's corner at the painter's origin.
    void paint(QPainter& painter, int page, double dotsPerMillimetre) const;

private:
    void paginate();

    QSizeF paperSize_;
    double reduction_;
    QRectF room_;  // in the report's own millimetres
    Bands bands_;
    std::vector<std::size_t> starts_;  // each page's first band
};

}  // namespace xud::report
