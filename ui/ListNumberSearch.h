// SPDX-License-Identifier: MIT
#pragma once
// Keyboard search by number for a list whose entries show a number after a blank, which
// defeats the toolkit's own search by leading text. Digits typed into a closed list select
// the entry that shows that number; in an open list they move to it, as the arrow keys do,
// and Enter or a click selects it there, while Escape leaves the list as it was. Digits typed
// less than Interval apart form one number, as letters form one word in any list.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <chrono>

class QComboBox;
class QEvent;
class QKeyEvent;

class ListNumberSearch : public QObject
{
    Q_OBJECT

public:
    // A second, for an unhurried typist: the toolkit's own keyboard-search interval (400 ms on
    // most desktops) splits "4, 2" typed with a short pause into 4 and then 2.
    static constexpr std::chrono::milliseconds Interval{1000};

    // Watches the list and its pop-up; the list owns the search.
    explicit ListNumberSearch(QComboBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key was a digit, which the search takes whether or not an entry shows it.
    [[nodiscard]] bool search(const QKeyEvent *event);
    [[nodiscard]] int entryShowing(const QString &digits) const;
    // Whether the digit goes on with the number typed so far.
    [[nodiscard]] bool goesOn(const QKeyEvent *event) const;

    QComboBox *const list;
    QString typed;
    // When the last digit was typed: by the key's own time stamp, where the platform gives one,
    // since a busy window may handle keys typed at an ordinary pace long after each other;
    // otherwise by when the window handled it.
    unsigned long lastDigitStamp = 0;
    QElapsedTimer sinceLastDigit;
};
