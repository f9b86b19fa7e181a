#pragma once

#include <QAbstractScrollArea>

#include "platform/forms/control.h"
#include "platform/reports/report.h"

namespace xud::report {

/// Pages one below the other, of which only those in sight are painted. They must outlive the view.
///
/// The arrows scroll, Re Pág and Av Pág turn the page, Inicio and Fin go to the first and the last,
/// and + and - zoom. `onChange` runs when the page or the zoom may have changed.
class PageView : public ControlOf<QAbstractScrollArea> {
public:
    PageView(const std::string& name, const Pages& pages);

    int page() const { return page_; }
    /// A page that does not exist stands for the nearest one.
    void goTo(int page);

    int zoomPercent() const;
    /// In, or out for negative steps; no further out than to a whole page.
    void zoom(int steps);

    void onEnterKey(Action action) { onEnterKey_ = std::move(action); }

private:
    QSize pageSize() const;
    int pitch() const;
    void rescale();
    void paintPage(QPainter& painter, int page, QPoint corner) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { rescale(); }
    void scrollContentsBy(int, int) override;
    void keyPressEvent(QKeyEvent* event) override;

    const Pages& pages_;
    int page_ = 1;
    int zoomSteps_ = 0;
    double dotsPerMillimetre_ = 1;
    Action onEnterKey_;
};

}  // namespace xud::report
