// SPDX-License-Identifier: MIT
#include "ui/ListStyle.h"

#include <QApplication>
#include <QStyleFactory>

// Wraps a fresh copy of the application's current style, made by its name, which the proxy then
// owns.
ListStyle::ListStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

int ListStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    // Zero makes a list open as a drop-down against its box, not as a menu laid over it.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
