// SPDX-License-Identifier: MIT
#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace {

// A list of numbers, as Orca reads a list: its label or name first, then its value. Orca
// takes the value of a list from its selected child, which the toolkit's lists do not report
// on every platform, and otherwise from the list's text; so the list offers the number it
// shows as a read-only text, without caret or selection. The rest is what the toolkit's own
// list does: its one child is the pop-up, and it opens and closes as its action.
class ListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Name && list()->accessibleName().isEmpty()))
            return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index != 0)
            return nullptr;
        Accessibility::namePopup(list());
        return QAccessible::queryAccessibleInterface(list()->view());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The shown number as a read-only text.
    QString text(int startOffset, int endOffset) const override
    {
        const QString number = shown();
        const auto size = static_cast<int>(number.size());
        const int end = endOffset < 0 ? size : std::clamp(endOffset, 0, size);
        const int start = std::clamp(startOffset, 0, end);
        return number.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    [[nodiscard]] QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
    // Entries carry a leading blank where a sign would stand; it is not part of the number.
    [[nodiscard]] QString shown() const { return list()->currentText().trimmed(); }
};

Announcer *announcerOf(const QLabel *label)
{
    return label->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's status line: a status bar named by the text it shows, so that a screen
// reader's command for the status bar reads the verdict, and the parent of the
// notifications that say results.
class StatusLineAccessible final : public QAccessibleWidget
{
public:
    explicit StatusLineAccessible(QLabel *line)
        : QAccessibleWidget(line, QAccessible::StatusBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && line()->accessibleName().isEmpty())
            return line()->text();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return announcerOf(line()) ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(announcerOf(line())) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() && child->object() == announcerOf(line()) ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    [[nodiscard]] QLabel *line() const { return static_cast<QLabel *>(widget()); }
};

// The notification that an Announcer raises: named by what it says. Orca says a
// notification's name when it is shown, and leaves out the word "notification" for one that
// belongs to a status bar. It takes no room on the screen, so that reading the status bar
// does not read the last announcement again.
class AnnouncementAccessible final : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(Announcer *announcer)
        : QAccessibleObject(announcer)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->statusLine());
    }
    QWindow *window() const override
    {
        const QAccessibleInterface *const line = parent();
        return line ? line->window() : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    [[nodiscard]] Announcer *announcer() const { return static_cast<Announcer *>(object()); }
};

// A plain container is a filler that a screen reader passes over; one that has a name groups
// the controls in it, and a screen reader names the group as the focus enters it. The role
// follows the name, which may be given after a screen reader first asked.
class ContainerAccessible final : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(QWidget *container)
        : QAccessibleWidget(container)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

QAccessibleInterface *windowInterface(const QString &, QObject *object)
{
    if (auto *const announcer = qobject_cast<Announcer *>(object))
        return new AnnouncementAccessible(announcer);
    if (auto *const label = qobject_cast<QLabel *>(object))
        return announcerOf(label) ? new StatusLineAccessible(label) : nullptr;
    if (auto *const list = qobject_cast<QComboBox *>(object); list && !list->isEditable())
        return new ListAccessible(list);
    if (object->metaObject() == &QWidget::staticMetaObject)
        return new ContainerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

#ifndef Q_OS_WIN
// On Linux the toolkit joins the accessibility bus only after it has asked the session bus for
// the bus's address, once the event loop runs. A window manager can activate a window that
// shows as quickly as this one before the answer comes; the activation and the focus that
// came with it are then told to nobody, and a screen reader stays silent about the new window
// until the user switches away and back. So when the bridge comes up to find the window
// already active, the activation and the focus are told again, once the bridge is ready to
// send them. Windows asks the program for its window at each activation: nothing is lost.
class LateBridge final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        // Called while the bridge is still being set up, before it sends anything.
        if (!active || !QApplication::activeWindow())
            return;
        QMetaObject::invokeMethod(qApp, &LateBridge::retell, Qt::QueuedConnection);
    }

private:
    static void retell()
    {
        QWidget *const window = QApplication::activeWindow();
        if (!window)
            return;
        QAccessible::State activated;
        activated.active = true;
        QAccessibleStateChangeEvent activation(window, activated);
        QAccessible::updateAccessibility(&activation);
        if (QWidget *const focus = QApplication::focusWidget()) {
            QAccessibleEvent focused(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
};
#endif

} // namespace

void Accessibility::installInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
#ifndef Q_OS_WIN
        static LateBridge lateBridge;
        QAccessible::installActivationObserver(&lateBridge);
#endif
        return true;
    }();
    Q_UNUSED(installed)
}

void Accessibility::namePopup(QComboBox *list)
{
    QAbstractItemView *const popup = list->view();
    if (popup->accessibleName().isEmpty())
        popup->setAccessibleName(list->accessibleName());
}

Announcer::Announcer(QLabel *statusLine)
    : QObject(statusLine)
    , line(statusLine)
    , quiet(new QTimer(this))
{
    quiet->setSingleShot(true);
    quiet->setInterval(QuietTime);
    connect(quiet, &QTimer::timeout, this, &Announcer::sayPending);
}

void Announcer::announce(const QString &text)
{
    if (!line->isVisible())
        return;
    pending = text;
    quiet->start();
}

void Announcer::sayPending()
{
    said = pending;
    emit announced(said);
    if (!QAccessible::isActive())
        return;
    // The new name first, so that no screen reader says the last one from its cache; then the
    // notification shows, which is what Orca says, and hides again at once, so that each
    // announcement shows it anew.
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::ObjectShow, QAccessible::ObjectHide}) {
        QAccessibleEvent event(this, type);
        QAccessible::updateAccessibility(&event);
    }
}
