// SPDX-License-Identifier: MIT
#pragma once
// Help > About: the program's name and version and its maker's lines, one under the other,
// with an empty line between each. A screen reader is given them as sentences.

#include "ui/TitledMessageBox.h"

#include <QString>
#include <QStringList>

class AboutBox : public TitledMessageBox
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent);

    // The box's lines, in the user's language: "Velmar V0.5", the maker's notice and credit,
    // the web address and the e-mail address.
    [[nodiscard]] static QStringList lines();
    // The lines as a screen reader is given them: each a sentence, ended by a full stop unless
    // it ends as one already. A speech engine reads a full stop after a web address as part of
    // it ("slash dot"), so an address (a line without blanks, holding "://" or "@") is ended
    // by a comma, which it reads as a pause and a screen reader does not name, or by nothing
    // at the end.
    [[nodiscard]] static QString spoken(const QStringList &lines);
};
