// SPDX-License-Identifier: MIT
#include "ui/ListNumberSearch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

#include <cstdint>

ListNumberSearch::ListNumberSearch(QComboBox *list)
    : QObject(list)
    , list(list)
{
    // The pop-up is watched once the list has made it: asking for it here would build all
    // three pop-ups while the window starts.
    list->installEventFilter(this);
}

bool ListNumberSearch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildPolished:
        // The list's pop-up, about to be shown for the first time.
        if (watched == list)
            list->view()->installEventFilter(this);
        break;
    case QEvent::KeyPress:
        if (watched == list || watched == list->view())
            return search(static_cast<const QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ListNumberSearch::search(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() != 1 || text.front() < u'0' || text.front() > u'9'
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;

    const bool extend = goesOn(event);
    lastDigitStamp = event->timestamp();
    sinceLastDigit.start();
    // A digit that extends the number to one no entry shows starts a new number, as a letter
    // that matches nothing does in the toolkit's search by text.
    typed = extend ? typed + text : text;
    int index = entryShowing(typed);
    if (index < 0 && extend) {
        typed = text;
        index = entryShowing(typed);
    }
    if (index < 0)
        return true;

    // Open, the list moves to the entry as the arrow keys would; Enter or a click selects it.
    if (list->view()->isVisible())
        list->view()->setCurrentIndex(list->model()->index(index, list->modelColumn(), list->rootModelIndex()));
    else
        list->setCurrentIndex(index);
    return true;
}

bool ListNumberSearch::goesOn(const QKeyEvent *event) const
{
    if (!sinceLastDigit.isValid())
        return false;
    if (event->timestamp() != 0 && lastDigitStamp != 0) {
        // Milliseconds on a clock that wraps around; the difference survives the wrap.
        const auto gap = static_cast<std::uint32_t>(event->timestamp() - lastDigitStamp);
        return gap < static_cast<std::uint32_t>(Interval.count());
    }
    return !sinceLastDigit.hasExpired(Interval.count());
}

int ListNumberSearch::entryShowing(const QString &digits) const
{
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok)
        return -1;
    const QString shown = QString::number(number);
    for (int index = 0; index < list->count(); ++index) {
        if (list->itemText(index).trimmed() == shown)
            return index;
    }
    return -1;
}
