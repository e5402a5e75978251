// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the Level menu draws its items: the chosen level carries the ordinary check mark and the
// others nothing, where a desktop style would draw an empty check box beside each. The items stay
// checkable, so assistive tools still hear which level is chosen; only the drawing changes, and
// everything else is the desktop's style.

#include <QProxyStyle>

namespace vexlo {

class LevelMenuStyle final : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace vexlo
