// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "app/board_accessible.h"

namespace vexlo {

namespace {

// The cursor's frame: a yellow band with a black line on each side, so it shows on the white and
// grey squares and on every ball. It lies in the cell's outermost pixels, clear of the corner
// where Hint's dot is drawn, so a hinted cell under the cursor still shows its mark whole.
constexpr QRgb CURSOR_BAND = qRgb(255, 214, 0);
constexpr int32_t CURSOR_INSET = 0;
constexpr int32_t CURSOR_BAND_WIDTH = 1;
static_assert(CURSOR_INSET + CURSOR_BAND_WIDTH + 2 <= HINT_OFFSET.x &&
                  CURSOR_INSET + CURSOR_BAND_WIDTH + 2 <= HINT_OFFSET.y,
              "the cursor's frame would cover Hint's mark");

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

} // namespace

BoardView::BoardView(const Bitmap& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface.width(), surface.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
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
    if (cursor_.shown()) {
        const QRect cell = toQRect(cursor_.cell());
        const QRect outer = cell.adjusted(CURSOR_INSET, CURSOR_INSET, -CURSOR_INSET, -CURSOR_INSET);
        const int32_t band = CURSOR_BAND_WIDTH;
        const auto shrunk = [&outer](int32_t by) { return outer.adjusted(by, by, -by, -by); };
        const QRect inner = shrunk(band + 2);
        painter.fillRect(outer, Qt::black);
        painter.fillRect(shrunk(1), QColor(CURSOR_BAND));
        painter.fillRect(shrunk(band + 1), Qt::black);
        // The inside of the cell shows the picture again.
        painter.setClipRegion(event->region().intersected(inner));
        painter.drawImage(QPointF(0, 0), picture_.image());
    }
}

void BoardView::updateCursorCell() {
    update(toQRect(cursor_.cell()));
}

void BoardView::hideCursor() {
    if (cursor_.shown()) {
        cursor_.hide();
        updateCursorCell();
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    hideCursor();
    event->accept();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    hideCursor();
    const Qt::MouseButton button = event->button();
    if ((button == Qt::LeftButton || button == Qt::RightButton) && onButtonUp) {
        const QPointF at = event->position();
        onButtonUp(button,
                   Point{static_cast<int32_t>(std::floor(at.x())),
                         static_cast<int32_t>(std::floor(at.y()))},
                   Pointer::Mouse);
    }
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A screen reader says the cursor's cell whenever the board takes the keys, shown or not:
    // once Qt has told it that the board took the focus, which it does after this event.
    if (QAccessible::isActive()) {
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) {
                tellCursorMoved(this);
            }
        });
    }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    // Keys held with Ctrl, Alt or Meta belong to the menu's shortcuts and access keys.
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->modifiers() & chord) {
        QWidget::keyPressEvent(event);
        return;
    }
    int32_t lanes = 0;
    int32_t squares = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        lanes = -1;
        break;
    case Qt::Key_Right:
        lanes = 1;
        break;
    case Qt::Key_Up:
        squares = 1;
        break;
    case Qt::Key_Down:
        squares = -1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key is one press: a repeat would click again behind the box the first one opened.
        if (cursor_.shown() && !event->isAutoRepeat() && onButtonUp) {
            const Qt::MouseButton button =
                event->key() == Qt::Key_Space ? Qt::LeftButton : Qt::RightButton;
            onButtonUp(button, cursor_.centre(), Pointer::Keyboard);
        }
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    updateCursorCell();
    cursor_.step(lanes, squares);
    updateCursorCell();
    tellCursorMoved(this);
    event->accept();
}

} // namespace vexlo
