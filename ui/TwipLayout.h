// SPDX-License-Identifier: MIT
#pragma once
// The window's layout in twips, the unit it was drawn in, and how it becomes pixels: grown
// with a font larger than the usual one, and across where a language's captions are wider
// than the English ones, all of it alike, so that what lines up in the drawing still does.

#include <QString>
#include <QtGlobal>

#include <span>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace TwipLayout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// The window as drawn, each control under its own name.
namespace Window {
inline constexpr Rect Client{0, 0, 5355, 1965};
inline constexpr Rect txtPW{1680, 1080, 2415, 285};
inline constexpr Rect cmdDecode{4200, 1080, 855, 375};
inline constexpr Rect cboKO{4200, 600, 855, 315};
inline constexpr Rect cboLoss{2760, 600, 855, 315};
inline constexpr Rect cboWins{1680, 600, 855, 315};
// The circuit buttons stand one under the other, 360 twips apart.
constexpr Rect optTitle(int index)
{
    return {120, 120 + 360 * index, 1215, 495};
}
inline constexpr Rect lblStatus{1680, 1560, 3375, 255};
} // namespace Window

// How much the layout grows, across and down.
struct Scale {
    qreal across;
    qreal down;
};

// The window's controls that the layout places; the circuit buttons stand in their group,
// which starts where the client area does.
struct WindowControls {
    QWidget *client;
    QLineEdit *txtPW;
    QPushButton *cmdDecode;
    QComboBox *cboKO;
    QComboBox *cboLoss;
    QComboBox *cboWins;
    QWidget *circuitGroup;
    std::span<QRadioButton *const> optTitle;
    QLabel *lblStatus;
    const QMenuBar *menuBar;
    // The Decode button's English caption, whose room beside it a longer caption keeps.
    QString decodeEnglish;
};

// Sets every control's geometry for the window's font and the captions the controls show now.
void placeWindow(const WindowControls &controls, const QFont &font);

} // namespace TwipLayout
