// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sunken_edge.h"

#include <QFrame>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace vexlo {

QFrame* surroundWithSunkenEdge(QWidget* picture) {
    auto* edge = new QFrame();
    edge->setObjectName(QStringLiteral("sunkenEdge"));
    edge->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The edge is drawn in the style's own colours; the black is a filler inside it, so the
    // style never shades its edge from black.
    auto* filler = new QWidget(edge);
    filler->setObjectName(QStringLiteral("blackFiller"));
    QPalette black = filler->palette();
    black.setColor(QPalette::Window, Qt::black);
    filler->setPalette(black);
    filler->setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(edge);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(filler);
    auto* inner = new QVBoxLayout(filler);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    return edge;
}

} // namespace vexlo
