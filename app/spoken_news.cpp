// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace vexlo {

namespace {

// Lets a screen reader hear text from a widget that shows nothing, by presenting the widget as a
// status bar with a single notification as its child. SpokenNews::say stores the text and then
// raises events; the reader answers by asking the notification for its name, which asks the line,
// which reads the widget. The text is thus held in one place and must be stored before the events
// go out. Qt gets these interfaces from newsFactory, so installNewsAccessibility has to run first;
// without it say only stores the text.
class NewsLineAccessible;

// The notification: its name is the news.
class NotificationAccessible final : public QAccessibleInterface {
  public:
    explicit NotificationAccessible(NewsLineAccessible& line) : line_(line) {}

    bool isValid() const override;
    // No QObject stands behind the notification, so Qt cannot find it by object; it is known by
    // the id it gets when the line registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

  private:
    // The line creates the notification and has it deleted in its own destructor, so this
    // reference stays valid for the notification's life.
    NewsLineAccessible& line_;
};

// The widget as a status line holding the notification.
class NewsLineAccessible final : public QAccessibleWidget {
  public:
    explicit NewsLineAccessible(SpokenNews* news)
        : QAccessibleWidget(news, QAccessible::StatusBar), news_(news) {
        notification_ = new NotificationAccessible(*this);
        // Registering hands the notification to Qt, which owns it from here on. It must be
        // released through its id and never with a plain delete, which would leave Qt holding a
        // dangling pointer.
        id_ = QAccessible::registerAccessibleInterface(notification_);
    }
    ~NewsLineAccessible() override { QAccessible::deleteAccessibleInterface(id_); }
    // A copy would hold the same id and release the notification a second time.
    NewsLineAccessible(const NewsLineAccessible&) = delete;
    NewsLineAccessible& operator=(const NewsLineAccessible&) = delete;

    // The pointer empties itself when the widget is destroyed, so an interface still held by a
    // reader reports itself invalid instead of reaching into a dead widget.
    bool isValid() const override { return !news_.isNull() && QAccessibleWidget::isValid(); }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? notification_ : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == notification_ ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Only the name carries the news; a description, value or help text comes back empty, as does
    // the name once the widget is gone.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && news_ ? news_->text() : QString();
    }

    NotificationAccessible* notification() const { return notification_; }

  private:
    QPointer<SpokenNews> news_;
    NotificationAccessible* notification_ = nullptr;
    QAccessible::Id id_ = 0;
};

// These members are defined down here because they call into NewsLineAccessible, which is only
// declared, not complete, where the notification's class stands.
bool NotificationAccessible::isValid() const {
    return line_.isValid();
}

QWindow* NotificationAccessible::window() const {
    return line_.window();
}

QAccessibleInterface* NotificationAccessible::parent() const {
    return &line_;
}

QString NotificationAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? line_.text(QAccessible::Name) : QString();
}

QRect NotificationAccessible::rect() const {
    return line_.rect();
}

// SpokenNews has no Q_OBJECT, so Qt knows it by its base's class name, "QWidget". That name fits
// other widgets too, hence the dynamic_cast to pick out the right ones; qobject_cast would need
// the macro. Returning null leaves the object to Qt's other factories.
QAccessibleInterface* newsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* news = dynamic_cast<SpokenNews*>(object)) {
            return new NewsLineAccessible(news);
        }
    }
    return nullptr;
}

} // namespace

SpokenNews::SpokenNews(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

// The text is stored as one line even when no reader listens, so text() is always the latest.
// Blank text replaces the old news but raises no event.
void SpokenNews::say(const QString& text) {
    text_ = text.simplified();
    if (text_.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    // The first query for this widget makes Qt build the interface through the factory, and later
    // ones return the same object. The cast yields null if the factory was not installed and Qt
    // supplied its ordinary widget interface.
    auto* line = dynamic_cast<NewsLineAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (line != nullptr) {
        QAccessibleEvent named(line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        // The event is built from the interface, since the notification has no object to name.
        // Showing it again for each text is what makes a reader treat the same notification as
        // new.
        QAccessibleEvent shown(line->notification(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

// Call this before anything asks for the interface of a SpokenNews: Qt keeps the interface it
// first made for an object, so a later installation would not replace it.
void installNewsAccessibility() {
    QAccessible::installFactory(newsFactory);
}

} // namespace vexlo
