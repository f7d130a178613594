// SPDX-License-Identifier: MIT
#pragma once
// The window's lists open as a list against their box: under it, or above it where the screen
// has no room below, as wide as the box, with up to the list's maxVisibleItems() entries in
// view and the selected one among them, scrolled to it. Qt's Fusion style opens them instead
// as a menu laid over the box with the selected entry on it, as tall as the screen for a list
// of a hundred numbers; on Wayland, where a program does not know where its window stands,
// such a menu was anchored to the window's top and ran off the screen. Everything else is the
// application's style.

#include <QProxyStyle>

class ListStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The application's style as it is now, with the lists' own hint.
    explicit ListStyle(QObject *parent);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
