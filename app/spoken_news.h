// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of news for a screen reader in a window that has no status line of its own: a widget
// that draws nothing and takes no room, which a reader finds as a status line holding a
// notification. Each text it is told to say is the notification shown anew, which a reader
// speaks as it appears, without being asked. (A change of an object's name or description is
// not enough: the reader speaks those only for the object with the focus, and drops them when
// they come from this toolkit.)

#include <QString>
#include <QWidget>

namespace vexlo {

class SpokenNews final : public QWidget {
  public:
    explicit SpokenNews(QWidget* parent);

    void say(const QString& text);
    const QString& text() const { return text_; }

  private:
    QString text_;
};

// Makes Qt's accessibility ask here for the interface of every SpokenNews; once per program.
void installNewsAccessibility();

} // namespace vexlo
