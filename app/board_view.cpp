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

// QRect takes a width and height here, so the conversion doesn't depend on QRect's own right() and
// bottom(), which lie one pixel inside left + width and top + height.
QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

} // namespace

// The view keeps references to the surface and the cursor, so both must outlive it. Its size is
// fixed to the surface's, which lets mouse positions serve as layout pixels without scaling.
BoardView::BoardView(const Bitmap& surface, const BoardCursor& cursor, QWidget* parent)
    : QWidget(parent), surface_(surface), cursor_(cursor) {
    setFixedSize(surface.width(), surface.height());
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // damaged region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    picture_.reset(surface_, devicePixelRatioF());
}

void BoardView::surfaceChanged(const Rect& rect) {
    // The ratio comes first, so that the changed rectangle isn't scaled into a picture of the old
    // density.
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
        for (const CursorBand& band : cursor_.frame()) {
            painter.fillRect(toQRect(band.rect), QColor(QRgb(band.colour)));
        }
        // The inside of the cell shows the picture again.
        painter.setClipRegion(event->region().intersected(toQRect(cursor_.inside())));
        painter.drawImage(QPointF(0, 0), picture_.image());
    }
}

void BoardView::cursorChanged() {
    // The old place must be marked before drawnCursor_ is overwritten, or the old frame would stay
    // on screen.
    update(toQRect(drawnCursor_));
    drawnCursor_ = cursor_.shown() ? cursor_.cell() : Rect{};
    update(toQRect(drawnCursor_));
    if (cursor_.shown()) {
        tellCursorMoved(this);
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    // Calling an empty std::function throws, so a view without handlers still has to test each
    // one.
    if (onButtonDown) {
        onButtonDown();
    }
    event->accept();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if ((button == Qt::LeftButton || button == Qt::RightButton) && onButtonUp) {
        // Rounding down matters past the left or top edge, where a drag can end: x = -0.5 becomes
        // -1, outside the board, while a plain cast would give 0, inside it.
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
        // With this as its context, the timer's call is dropped if the view is destroyed first;
        // the focus may also have moved on by then, so it is asked again.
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
    // Shift isn't in the chord, so Shift with an arrow still counts as the plain arrow.
    if (event->modifiers() & chord) {
        QWidget::keyPressEvent(event);
        return;
    }
    BoardKey key{};
    switch (event->key()) {
    case Qt::Key_Left:
        key = BoardKey::Left;
        break;
    case Qt::Key_Right:
        key = BoardKey::Right;
        break;
    case Qt::Key_Up:
        key = BoardKey::Up;
        break;
    case Qt::Key_Down:
        key = BoardKey::Down;
        break;
    case Qt::Key_Space:
        key = BoardKey::Space;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = BoardKey::Return;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (onKey) {
        onKey(key, event->isAutoRepeat());
    }
    event->accept();
}

} // namespace vexlo
