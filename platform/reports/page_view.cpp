#include "platform/reports/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/look.h"

namespace xud::report {
namespace {

constexpr int gap = 12;
constexpr int scrollStep = 48;
constexpr QColor desk{120, 132, 150};

// In dots per millimetre.
constexpr double lifeSize = 96 / 25.4;
constexpr double largestAtFirst = 1.15 * lifeSize;
constexpr double largest = 4 * lifeSize;
constexpr double zoomFactor = 1.25;

}  // namespace

PageView::PageView(const std::string& name, const Pages& pages) : ControlOf(name), pages_(pages) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
}

QSize PageView::pageSize() const {
    return (pages_.paperSize() * dotsPerMillimetre_).toSize();
}

int PageView::pitch() const {
    return pageSize().height() + gap;
}

void PageView::goTo(int page) {
    page = std::clamp(page, 1, pages_.count());
    verticalScrollBar()->setValue((page - 1) * pitch());
    page_ = page;
    changed();
}

int PageView::zoomPercent() const {
    return qRound(100 * dotsPerMillimetre_ / lifeSize);
}

void PageView::zoom(int steps) {
    const double before = dotsPerMillimetre_;
    zoomSteps_ += steps;
    rescale();
    if (dotsPerMillimetre_ == before) zoomSteps_ -= steps;
}

void PageView::rescale() {
    QScrollBar& down = *verticalScrollBar();
    QScrollBar& across = *horizontalScrollBar();
    const int page = page_;
    const double pagesAbove = static_cast<double>(down.value()) / pitch();

    const QSize room = maximumViewportSize() - QSize(2 * gap, 2 * gap);
    const QSizeF paper = pages_.paperSize();
    const double atFirst = std::min(largestAtFirst, room.width() / paper.width());
    const double wholePage = std::min(atFirst, room.height() / paper.height());
    dotsPerMillimetre_ =
        std::clamp(atFirst * std::pow(zoomFactor, zoomSteps_), std::max(0.1, wholePage), largest);

    const QSize inSight = viewport()->size();
    across.setRange(0, std::max(0, pageSize().width() + 2 * gap - inSight.width()));
    across.setPageStep(inSight.width());
    down.setRange(0, std::max(0, pages_.count() * pitch() + gap - inSight.height()));
    down.setPageStep(inSight.height());
    down.setValue(qRound(pagesAbove * pitch()));
    page_ = page;
    viewport()->update();
    changed();
}

void PageView::scrollContentsBy(int, int) {
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    page_ = std::min(pages_.count(), middle / pitch() + 1);
    viewport()->update();
    changed();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    const int left = std::max(gap, (viewport()->width() - pageSize().width()) / 2) -
                     horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    for (int page = scrolled / pitch() + 1; page <= pages_.count(); ++page) {
        const int top = gap + (page - 1) * pitch() - scrolled;
        if (top >= viewport()->height()) break;
        paintPage(painter, page, {left, top});
    }
}

void PageView::paintPage(QPainter& painter, int page, QPoint corner) const {
    const QRect paper({}, pageSize());
    painter.setTransform(QTransform::fromTranslate(corner.x(), corner.y()));
    painter.fillRect(paper.translated(2, 2), desk.darker(140));
    painter.fillRect(paper, Qt::white);
    try {
        pages_.paint(painter, page, dotsPerMillimetre_);
    } catch (const std::exception& failure) {
        // On the page itself: a message box would have it painted, and failing, again.
        painter.fillRect(paper, Qt::white);
        painter.setPen(colour::warning);
        painter.drawText(paper.adjusted(40, 40, -40, -40), Qt::TextWordWrap, failure.what());
    }
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp:
            return goTo(page_ - 1);
        case Qt::Key_PageDown:
            return goTo(page_ + 1);
        case Qt::Key_Home:
            return goTo(1);
        case Qt::Key_End:
            return goTo(pages_.count());
        case Qt::Key_Plus:
            return zoom(1);
        case Qt::Key_Minus:
            return zoom(-1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Not the key that opened the view, still held down.
            if (onEnterKey_ && !event->isAutoRepeat()) guarded(onEnterKey_);
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace xud::report
