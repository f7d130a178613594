// SPDX-License-Identifier: MIT
#pragma once
// Keyboard search by number for a list whose entries show a number after a blank, which
// defeats the toolkit's own search by leading text. Digits typed into the list, closed or
// open, select the entry that shows that number; digits typed within the keyboard-search
// interval form one number, as letters form one word in any list.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QComboBox;
class QEvent;
class QKeyEvent;

class ListNumberSearch : public QObject
{
    Q_OBJECT

public:
    // Watches the list and its pop-up; the list owns the search.
    explicit ListNumberSearch(QComboBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key was a digit, which the search takes whether or not an entry shows it.
    [[nodiscard]] bool search(const QKeyEvent *event);
    [[nodiscard]] int entryShowing(const QString &digits) const;

    QComboBox *const list;
    QString typed;
    QElapsedTimer sinceLastDigit;
};
