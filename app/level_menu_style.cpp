// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/level_menu_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace vexlo {

namespace {

// Where the mark sits: a square in the item's check column, as desktop styles place their box.
constexpr int CHECK_COLUMN_LEFT = 4;
constexpr int CHECK_SIDE = 14;

void drawCheckMark(const QStyleOptionMenuItem& item, QPainter* painter) {
    const int side = std::min(CHECK_SIDE, item.rect.height() - 4);
    const QRectF box(item.rect.left() + CHECK_COLUMN_LEFT, item.rect.center().y() - side / 2.0 + 1,
                     side, side);
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    const bool enabled = (item.state & QStyle::State_Enabled) != 0;
    const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor ink =
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QPainterPath tick;
    tick.moveTo(box.left() + 0.18 * side, box.top() + 0.52 * side);
    tick.lineTo(box.left() + 0.40 * side, box.top() + 0.76 * side);
    tick.lineTo(box.left() + 0.84 * side, box.top() + 0.22 * side);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        QPen(ink, std::max(1.5, side / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
    painter->restore();
}

} // namespace

void LevelMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr ||
        item->checkType != QStyleOptionMenuItem::NonExclusive) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style draws the item as one without a check box (the column stays, so the texts of all
    // items line up), and the chosen one gets its mark on top.
    QStyleOptionMenuItem plain(*item);
    plain.checkType = QStyleOptionMenuItem::NotCheckable;
    plain.checked = false;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    if (item->checked) {
        drawCheckMark(*item, painter);
    }
}

} // namespace vexlo
