// SPDX-License-Identifier: MIT
#include "ui/TwipLayout.h"

#include "ui/CodecTexts.h"

#include "codec/messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace TwipLayout {

namespace {

// The rectangle in device-independent pixels: 15 twips to the pixel at 96 dpi, times the
// scale; Qt's device-independent pixels follow the screen's dpi. Edges are rounded, not sizes,
// so that controls that line up in twips line up in pixels.
QRect pixelRect(const Rect &r, Scale scale)
{
    const auto pixels = [](int twips, qreal by) { return qRound(twips * by / 15.0); };
    const int left = pixels(r.left, scale.across);
    const int top = pixels(r.top, scale.down);
    return {left, top, pixels(r.left + r.width, scale.across) - left, pixels(r.top + r.height, scale.down) - top};
}

// The smallest scale across at which a box of the layout is at least the given pixels wide.
qreal scaleAcrossFor(const Rect &r, int pixels)
{
    qreal scale = pixels * 15.0 / r.width;
    // Rounding the edges may still leave it a pixel short.
    while (pixelRect(r, {scale, 1.0}).width() < pixels)
        scale += 0.5 * 15.0 / r.width;
    return scale;
}

// The layout fits the usual dialog font, 9 points at 96 dpi: a 12-pixel font. A larger font
// grows it by the ratio of the line heights, so that no caption is clipped; a smaller one
// leaves it as drawn.
qreal fontScaleOf(const QFont &font)
{
    QFont usual(font);
    usual.setPixelSize(12);
    return std::max(1.0, QFontMetricsF(font).height() / QFontMetricsF(usual).height());
}

// The pixels a caption needs beside it within its control: the control's width less the room
// the style leaves for the text.
int buttonOverhead(const QAbstractButton *button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->width() - button->style()->subElementRect(contents, &option, button).width();
}

// The layout as drawn fits the English captions in the usual font. Another language's may need
// more room: the layout then grows across, all of it alike.
qreal scaleAcross(const WindowControls &c, qreal fontScale)
{
    qreal across = fontScale;
    const auto need = [&across](const Rect &r, int pixels) { across = std::max(across, scaleAcrossFor(r, pixels)); };
    // Each room is measured at the font's scale: what the style keeps beside a caption does not grow.
    const auto placeAtFontScale = [fontScale](QWidget *control, const Rect &r) {
        control->setGeometry(pixelRect(r, {fontScale, fontScale}));
    };

    for (std::size_t index = 0; index < c.optTitle.size(); ++index) {
        QRadioButton *const button = c.optTitle[index];
        const Rect r = Window::optTitle(static_cast<int>(index));
        placeAtFontScale(button, r);
        need(r, buttonOverhead(button, QStyle::SE_RadioButtonContents)
                    + button->fontMetrics().horizontalAdvance(button->text()));
    }
    // The Decode button keeps, beside a longer caption, the room that the English one has.
    placeAtFontScale(c.cmdDecode, Window::cmdDecode);
    const int decodeOverhead = buttonOverhead(c.cmdDecode, QStyle::SE_PushButtonContents);
    const QFontMetrics decodeMetrics = c.cmdDecode->fontMetrics();
    const int english = decodeMetrics.horizontalAdvance(c.decodeEnglish);
    const int caption = decodeMetrics.horizontalAdvance(c.cmdDecode->text());
    const int englishRoom = std::max(0, c.cmdDecode->width() - decodeOverhead - english);
    need(Window::cmdDecode, decodeOverhead + caption + (caption > english ? englishRoom : 0));
    // Either verdict may stand in the status line.
    const QMargins margins = c.lblStatus->contentsMargins();
    for (const char *const verdict : {CodecTexts::translatable(velmar::StatusValid),
                                      CodecTexts::translatable(velmar::StatusNotWorkable)}) {
        need(Window::lblStatus, margins.left() + margins.right()
                                    + c.lblStatus->fontMetrics().horizontalAdvance(CodecTexts::shown(verdict)));
    }
    // Every menu's title in the menu bar, none folded away behind its overflow arrow.
    need(Window::Client, c.menuBar->sizeHint().width());
    return across;
}

} // namespace

void placeWindow(const WindowControls &c, const QFont &font)
{
    const qreal fontScale = fontScaleOf(font);
    const Scale scale{scaleAcross(c, fontScale), fontScale};
    c.client->setFixedSize(pixelRect(Window::Client, scale).size());
    c.txtPW->setGeometry(pixelRect(Window::txtPW, scale));
    c.cmdDecode->setGeometry(pixelRect(Window::cmdDecode, scale));
    c.cboKO->setGeometry(pixelRect(Window::cboKO, scale));
    c.cboLoss->setGeometry(pixelRect(Window::cboLoss, scale));
    c.cboWins->setGeometry(pixelRect(Window::cboWins, scale));
    // The group starts where the client area does, so that the buttons stand where the layout
    // puts them in either.
    QRect circuits;
    for (std::size_t index = 0; index < c.optTitle.size(); ++index) {
        c.optTitle[index]->setGeometry(pixelRect(Window::optTitle(static_cast<int>(index)), scale));
        circuits |= c.optTitle[index]->geometry();
    }
    c.circuitGroup->setGeometry(0, 0, circuits.right() + 1, circuits.bottom() + 1);
    c.lblStatus->setGeometry(pixelRect(Window::lblStatus, scale));
}

} // namespace TwipLayout
