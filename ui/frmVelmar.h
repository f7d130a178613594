// SPDX-License-Identifier: MIT
#pragma once
// Velmar's one window: the record selectors, the password box with its Decode button, the
// status line and the menus. The controls hold all of the program's state; the handlers read
// them, call the password codec and write the results back.
//
// The names are the window's design's own: the form frmVelmar, its controls by kind and
// purpose (cbo lists, opt option buttons, txt box, cmd button, lbl label, mnu menu items),
// handlers named control_Event (Form_Load, cboWins_Click) and the operations EncodePassword,
// DecodePassword... The tests find the controls by these names, and the code reads as the
// design does.

#include "codec/record.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>

class Announcer;
class QAction;
class QButtonGroup;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPaintEvent;
class QPushButton;
class QRadioButton;

class frmVelmar : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmVelmar(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPasswordRow();
    void buildSelectors();
    void buildMenus();
    // Positions and sizes from the layout in twips (TwipLayout), for the font and captions now.
    void placeControls();
    void keepTabStopOnSelectedCircuit();

    void Form_Load();

    void cboWins_Click();
    void cboLoss_Click();
    void cboKO_Click();
    void optTitle_Click(int index);
    // keyAscii: the typed character's code, which the handler may change (PasswordKeyFilter).
    void txtPW_KeyPress(int &keyAscii);
    void cmdDecode_Click();

    void mnuReset_Click();
    void mnuDecode_Click();
    void mnuQuit_Click();
    void mnuAbout_Click();
    void mnuEmail_Click();
    void mnuAshgrove_Click();

    QString EncodePassword(std::int16_t circuit);
    [[nodiscard]] bool IsRecordWorkable() const;
    bool DecodePassword();
    void DecodePasswordBits();

    void showInvalidChecksum();
    // What a screen reader says after a change or a decode: what changed, then the password
    // and the verdict that the window now shows.
    void announceResult(const QString &change);
    void announceRecord();
    [[nodiscard]] bool pressDecodeOnEnter(const QKeyEvent *event);
    [[nodiscard]] bool moveAmongCircuits(QRadioButton *button, const QKeyEvent *event);

    QWidget *const client;
    QLineEdit *const txtPW;
    QPushButton *const cmdDecode;
    QComboBox *const cboKO;
    QComboBox *const cboLoss;
    QComboBox *const cboWins;
    // Holds the circuit buttons and nothing else, unseen: it gives a screen reader their
    // group's name.
    QWidget *const circuitGroup;
    std::array<QRadioButton *const, velmar::CircuitCount> optTitle;
    QButtonGroup *const optTitleGroup;
    QLabel *const lblStatus;
    Announcer *const announcer;

    QMenu *const mnuFile;
    QAction *const mnuReset;
    QAction *const mnuDecode;
    QAction *const mnuFiller1;
    QAction *const mnuQuit;
    QMenu *const mnuHelp;
    QAction *const mnuAbout;
    QAction *const mnuFiller2;
    QMenu *const mnuInternet;
    QAction *const mnuEmail;
    QAction *const mnuAshgrove;

    bool firstFramePainted = false;
};
