// SPDX-License-Identifier: MIT
#include "ui/TitledMessageBox.h"

#include "ui/FixedWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

TitledMessageBox::TitledMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                                   QWidget *parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int button = metrics.height() + 8;
    const int width = metrics.horizontalAdvance(windowTitle()) + 2 * 3 * button;
    if (auto *const grid = qobject_cast<QGridLayout *>(layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, grid->columnCount());
    // Of fixed size, as every message box is; the parent's window is the box's transient parent,
    // over which compositors that place dialogs (Mutter, KWin) put it.
    new FixedWindow(this);
}
