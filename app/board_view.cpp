#include "app/board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace vexlo {

BoardView::BoardView(const Bitmap& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface.width(), surface.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    picture_.reset(surface_, devicePixelRatioF());
}

void BoardView::surfaceChanged(const Rect& rect) {
    followPixelRatio();
    picture_.update(surface_, rect);
    update(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

void BoardView::followPixelRatio() {
    if (picture_.ratio() != devicePixelRatioF()) {
        picture_.reset(surface_, devicePixelRatioF());
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    followPixelRatio();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), picture_.image());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if ((button == Qt::LeftButton || button == Qt::RightButton) && onButtonUp) {
        const QPointF at = event->position();
        onButtonUp(button, Point{static_cast<int32_t>(std::floor(at.x())),
                                 static_cast<int32_t>(std::floor(at.y()))});
    }
    event->accept();
}

} // namespace vexlo
