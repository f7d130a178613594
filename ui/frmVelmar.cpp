// SPDX-License-Identifier: MIT
#include "ui/frmVelmar.h"

#include "ui/AboutBox.h"
#include "ui/Accessibility.h"
#include "ui/CodecTexts.h"
#include "ui/FixedWindow.h"
#include "ui/ListNumberSearch.h"
#include "ui/ListStyle.h"
#include "ui/MenuBar.h"
#include "ui/PasswordKeyFilter.h"
#include "ui/TitledMessageBox.h"
#include "ui/TwipLayout.h"
#include "ui/modGlobals.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/passwordtext.h"
#include "codec/record.h"
#include "identity/identity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QStringView>
#include <QStyle>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

QString fromCodec(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One option button for each circuit, captioned with its name, in the circuits' order.
template<std::size_t... Index>
std::array<QRadioButton *const, sizeof...(Index)> circuitButtons(QWidget *parent, std::index_sequence<Index...>)
{
    return {new QRadioButton(CodecTexts::shown(CodecTexts::CircuitSources[Index]), parent)...};
}

// What a list entry shows: the number after one blank, where a sign would stand. Written
// with std::to_chars, which needs no locale: the lists are filled before the first frame.
QStringList numberEntries(int last)
{
    QStringList entries;
    entries.reserve(last + 1);
    for (int n = 0; n <= last; ++n) {
        std::array<char, 16> text{' '};
        const char *const end = std::to_chars(text.data() + 1, text.data() + text.size(), n).ptr;
        entries.append(QString::fromLatin1(text.data(), end - text.data()));
    }
    return entries;
}

// The number that a list's shown text stands for; an empty text, a list with nothing
// selected, stands for 0.
std::int16_t listValue(const QComboBox *list)
{
    return list->currentText().trimmed().toShort();
}

velmar::PasswordDigits passwordDigits(const QLineEdit *box)
{
    const QString text = box->text();
    return velmar::readPasswordDigits(std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
}

//: The button beside the password box: reads the typed password back into its record. It
//: has no access key. The button is narrow; the window grows for a longer word.
constexpr const char *DecodeCaption = QT_TRANSLATE_NOOP("frmVelmar", "Decode");

// A fixed single border: minimise and close, but no maximise.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

constexpr int ShowNormal = 1;

// The window icon in the sizes that title bars and task switchers draw; the larger ones
// are for the desktop's launchers. The reader is told the format and not to guess it, since
// guessing loads every image plugin there is, which costs more than the whole window.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        QImageReader reader(u":/icons/%1x%1/"_s.arg(side) + modGlobals::ApplicationId.toString() + u".png"_s, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

frmVelmar::frmVelmar(QWidget *parent)
    : QMainWindow(parent, WindowFlags)
    , client(new QWidget(this))
    , txtPW(new QLineEdit(client))
    , cmdDecode(new QPushButton(tr(DecodeCaption), client))
    , cboKO(new QComboBox(client))
    , cboLoss(new QComboBox(client))
    , cboWins(new QComboBox(client))
    , circuitGroup(new QWidget(client))
    , optTitle(circuitButtons(circuitGroup, std::make_index_sequence<velmar::CircuitCount>()))
    , optTitleGroup(new QButtonGroup(this))
    , lblStatus(new QLabel(client))
    , announcer(new Announcer(lblStatus))
    //: Menu bar. "&" marks the access key (Alt+letter); File and Help need different keys.
    , mnuFile(new QMenu(tr("&File"), this))
    //: File menu: back to the first record (Minor, 0 wins, 0 losses, 0 KOs). Reset, Decode
    //: and Quit need different access keys.
    , mnuReset(new QAction(tr("&Reset"), this))
    //: File menu: reads the typed password back into its record, as the game's own reading does.
    , mnuDecode(new QAction(tr("&Decode"), this))
    , mnuFiller1(new QAction(this))
    //: File menu: ends the program.
    , mnuQuit(new QAction(tr("&Quit"), this))
    //: Menu bar. Its access key must differ from the File menu's.
    , mnuHelp(new QMenu(tr("&Help"), this))
    //: Help menu: opens the About box. About and Internet need different access keys.
    , mnuAbout(new QAction(tr("&About"), this))
    , mnuFiller2(new QAction(this))
    //: Help menu: the submenu with the e-mail link and the maker's web site.
    // The Help menu's child: a submenu opens from its parent menu, and a Wayland compositor
    // takes a pop-up only from the pop-up that holds the pointer grab.
    , mnuInternet(new QMenu(tr("&Internet"), mnuHelp))
    //: Help > Internet: starts a new e-mail to the maker in the user's mail program. The other
    //: item of this submenu is the maker's web domain, whose access key is its first letter,
    //: "a": choose another letter here.
    , mnuEmail(new QAction(tr("&Email Author"), this))
    , mnuAshgrove(new QAction(u'&' + modGlobals::Maker::Domain.toString(), this))
{
    Accessibility::installInterfaces();
    setObjectName(u"frmVelmar"_s);

    client->setObjectName(u"client"_s);
    setCentralWidget(client);

    setMenuBar(new MenuBar(client, this));
    buildPasswordRow();
    buildSelectors();
    buildMenus();
    placeControls();

    for (std::size_t index = 1; index < optTitle.size(); ++index)
        setTabOrder(optTitle[index - 1], optTitle[index]);
    setTabOrder(optTitle.back(), cboWins);
    setTabOrder(cboWins, cboLoss);
    setTabOrder(cboLoss, cboKO);
    setTabOrder(cboKO, cmdDecode);
    setTabOrder(cmdDecode, txtPW);
    optTitle[0]->setFocus();
    keepTabStopOnSelectedCircuit();
    // Focus that lands on a button that is not selected makes the toolkit open every
    // button to Tab again; the stop goes back to the selected one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (std::find(optTitle.begin(), optTitle.end(), now) != optTitle.end())
            keepTabStopOnSelectedCircuit();
    });

    // The window's size follows from the client area and the menu bar; the user cannot change it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FixedWindow(this);

    Form_Load();

    adjustSize();
    // Where the platform lets a program place its window (X11, Windows); on Wayland the
    // compositor places every window, and the toolkit ignores the position.
    if (const QScreen *const where = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()));
}

void frmVelmar::buildPasswordRow()
{
    txtPW->setObjectName(u"txtPW"_s);
    txtPW->setMaxLength(velmar::PasswordBoxLimit);
    // An on-screen keyboard shows its digits; what it types still goes through the key filter.
    txtPW->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    //: What a screen reader calls the password box.
    txtPW->setAccessibleName(tr("Password"));
    new PasswordKeyFilter(txtPW, [this](int &keyAscii) { txtPW_KeyPress(keyAscii); });

    cmdDecode->setObjectName(u"cmdDecode"_s);
    // Not the default button: Enter elsewhere does not press it. Focused, it answers Enter
    // itself (see eventFilter).
    cmdDecode->setAutoDefault(false);
    cmdDecode->setDefault(false);
    cmdDecode->setFocusPolicy(Qt::StrongFocus);
    cmdDecode->installEventFilter(this);
    connect(cmdDecode, &QPushButton::clicked, this, &frmVelmar::cmdDecode_Click);

    lblStatus->setObjectName(u"lblStatus"_s);
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void frmVelmar::buildSelectors()
{
    // No captions beside the lists: their accessible names are what tells them apart.
    cboKO->setObjectName(u"cboKO"_s);
    //: What a screen reader calls the third list: the fights won by knock-out.
    cboKO->setAccessibleName(tr("KOs"));
    cboLoss->setObjectName(u"cboLoss"_s);
    //: What a screen reader calls the second list: the fights lost.
    cboLoss->setAccessibleName(tr("Losses"));
    cboWins->setObjectName(u"cboWins"_s);
    //: What a screen reader calls the first list: the fights won.
    cboWins->setAccessibleName(tr("Wins"));
    auto *const listStyle = new ListStyle(this);
    for (QComboBox *const list : {cboWins, cboLoss, cboKO}) {
        list->setStyle(listStyle);
        new ListNumberSearch(list);
        list->installEventFilter(this); // the mouse wheel and the pop-up, see eventFilter
    }

    // Nothing on screen says that the buttons choose a circuit; a screen reader says it as the
    // focus comes to them.
    circuitGroup->setObjectName(u"circuitGroup"_s);
    //: What a screen reader calls the three option buttons together (Minor, Major, World): the
    //: title circuit the record is for. Nothing shows it.
    circuitGroup->setAccessibleName(tr("Circuit"));
    for (int index = 0; index < static_cast<int>(optTitle.size()); ++index) {
        QRadioButton *const button = optTitle[static_cast<std::size_t>(index)];
        button->setObjectName(u"optTitle"_s);
        button->setProperty("index", index);
        optTitleGroup->addButton(button, index);
        button->installEventFilter(this); // Left and Right, see eventFilter
    }
    // Selected before the load handler runs, so no selection handler sees this.
    optTitle[0]->setChecked(true);

    connect(cboWins, &QComboBox::currentIndexChanged, this, &frmVelmar::cboWins_Click);
    connect(cboLoss, &QComboBox::currentIndexChanged, this, &frmVelmar::cboLoss_Click);
    connect(cboKO, &QComboBox::currentIndexChanged, this, &frmVelmar::cboKO_Click);
    // Once the encoder has run: a list's new number, the password and the verdict.
    for (QComboBox *const list : {cboWins, cboLoss, cboKO})
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { announceResult(list->currentText().trimmed()); });
    // A button that loses the selection reports too; only the newly selected one counts.
    connect(optTitleGroup, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) {
            keepTabStopOnSelectedCircuit();
            optTitle_Click(index);
            // The screen reader names the button as it takes the focus.
            announceResult(QString());
        }
    });
}

void frmVelmar::placeControls()
{
    TwipLayout::placeWindow({client, txtPW, cmdDecode, cboKO, cboLoss, cboWins, circuitGroup, optTitle, lblStatus,
                             menuBar(), QString::fromLatin1(DecodeCaption)},
                            font());
}

// Tab enters the circuit buttons at the selected one, and arrow keys move within them.
void frmVelmar::keepTabStopOnSelectedCircuit()
{
    for (QRadioButton *const button : optTitle)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The window icon comes once the first frame is painted: reading its images would hold the
// frame back, and the window manager shows the icon a moment later either way.
void frmVelmar::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (std::exchange(firstFramePainted, true))
        return;
    QMetaObject::invokeMethod(this, [this] { setWindowIcon(applicationIcon()); }, Qt::QueuedConnection);
}

void frmVelmar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        placeControls();
    QMainWindow::changeEvent(event);
}

void frmVelmar::buildMenus()
{
    mnuFile->setObjectName(u"mnuFile"_s);
    mnuReset->setObjectName(u"mnuReset"_s);
    mnuDecode->setObjectName(u"mnuDecode"_s);
    mnuFiller1->setObjectName(u"mnuFiller1"_s);
    mnuFiller1->setSeparator(true);
    mnuQuit->setObjectName(u"mnuQuit"_s);
    mnuFile->addActions({mnuReset, mnuDecode, mnuFiller1, mnuQuit});
    menuBar()->addMenu(mnuFile);

    mnuHelp->setObjectName(u"mnuHelp"_s);
    mnuAbout->setObjectName(u"mnuAbout"_s);
    mnuFiller2->setObjectName(u"mnuFiller2"_s);
    mnuFiller2->setSeparator(true);
    mnuInternet->setObjectName(u"mnuInternet"_s);
    mnuEmail->setObjectName(u"mnuEmail"_s);
    mnuAshgrove->setObjectName(u"mnuAshgrove"_s);
    mnuInternet->addActions({mnuEmail, mnuAshgrove});
    mnuHelp->addActions({mnuAbout, mnuFiller2, mnuInternet->menuAction()});
    menuBar()->addMenu(mnuHelp);

    connect(mnuReset, &QAction::triggered, this, &frmVelmar::mnuReset_Click);
    connect(mnuDecode, &QAction::triggered, this, &frmVelmar::mnuDecode_Click);
    connect(mnuQuit, &QAction::triggered, this, &frmVelmar::mnuQuit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmVelmar::mnuAbout_Click);
    connect(mnuEmail, &QAction::triggered, this, &frmVelmar::mnuEmail_Click);
    connect(mnuAshgrove, &QAction::triggered, this, &frmVelmar::mnuAshgrove_Click);
}

void frmVelmar::Form_Load()
{
    // The program's name and version, the same in every language.
    setWindowTitle(fromCodec(velmar::TitleWithVersion));

    // Filling a list selects its first entry on its own; the selections belong to the steps
    // below, so that the encoder runs in their order.
    {
        const QSignalBlocker blockWins(cboWins);
        const QSignalBlocker blockKO(cboKO);
        const QSignalBlocker blockLoss(cboLoss);
        cboWins->addItems(numberEntries(velmar::MaxWins));
        cboKO->addItems(numberEntries(velmar::MaxKos));
        cboLoss->addItems(numberEntries(velmar::MaxLosses));
        cboWins->setCurrentIndex(-1);
        cboKO->setCurrentIndex(-1);
        cboLoss->setCurrentIndex(-1);
    }

    cboWins->setCurrentIndex(0);
    cboLoss->setCurrentIndex(0);
    cboKO->setCurrentIndex(0);
    optTitle[velmar::Minor]->setChecked(true);
}

void frmVelmar::cboWins_Click()
{
    // With no button selected the circuit is one past the last.
    const int checked = optTitleGroup->checkedId();
    const auto circuit = static_cast<std::int16_t>(checked < 0 ? static_cast<int>(optTitle.size()) : checked);
    txtPW->setText(EncodePassword(circuit));
}

void frmVelmar::cboLoss_Click()
{
    cboWins_Click();
}

void frmVelmar::cboKO_Click()
{
    cboWins_Click();
}

void frmVelmar::optTitle_Click(int index)
{
    txtPW->setText(EncodePassword(static_cast<std::int16_t>(index)));
}

// The callers pass the circuit: the selected button's index, or one past the last when none
// is selected. The lists' selected positions are the rest of the record.
QString frmVelmar::EncodePassword(std::int16_t circuit)
{
    const velmar::Record record{circuit, static_cast<std::int16_t>(cboWins->currentIndex()),
                                static_cast<std::int16_t>(cboLoss->currentIndex()),
                                static_cast<std::int16_t>(cboKO->currentIndex())};
    const QString password = fromCodec(velmar::encodePasswordText(record));
    lblStatus->setText(CodecTexts::shown(IsRecordWorkable() ? CodecTexts::translatable(velmar::StatusValid)
                                                            : CodecTexts::translatable(velmar::StatusNotWorkable)));
    return password;
}

bool frmVelmar::IsRecordWorkable() const
{
    return velmar::isRecordWorkable(listValue(cboWins), listValue(cboKO));
}

bool frmVelmar::DecodePassword()
{
    const std::optional<velmar::Record> record = velmar::decodePassword(passwordDigits(txtPW));
    if (!record)
        return false;
    // Each setting re-runs the encoder at once, so the password box passes through partly set
    // records before it shows the decoded one. The Decode button sets the lists, then the
    // circuit; File > Decode sets the circuit first. Keep each order: what the box passes
    // through is part of each command's behaviour, and either way the last run sees the whole
    // record.
    cboWins->setCurrentIndex(record->wins);
    cboLoss->setCurrentIndex(record->losses);
    cboKO->setCurrentIndex(record->kos);
    optTitle[static_cast<std::size_t>(record->circuit)]->setChecked(true);
    return true;
}

void frmVelmar::DecodePasswordBits()
{
    const std::optional<velmar::Record> record = velmar::decodePasswordBits(passwordDigits(txtPW));
    if (!record) {
        showInvalidChecksum();
        return;
    }
    // The circuit first, then the lists: the opposite of DecodePassword, on purpose (see there).
    optTitle[static_cast<std::size_t>(record->circuit)]->setChecked(true);
    cboWins->setCurrentIndex(record->wins);
    cboLoss->setCurrentIndex(record->losses);
    cboKO->setCurrentIndex(record->kos);
    announceRecord();
}

void frmVelmar::showInvalidChecksum()
{
    TitledMessageBox box(QMessageBox::Critical, CodecTexts::shown(CodecTexts::translatable(velmar::RefusalTitle)),
                         CodecTexts::shown(CodecTexts::translatable(velmar::RefusalText)), QMessageBox::Ok, this);
    box.exec();
}

void frmVelmar::announceResult(const QString &change)
{
    //: Said by the screen reader after each change: %1 is the password, digit by digit in the
    //: box's groups ("1 3 4, 5 5 6, 4 3 8 0", so that it is read as digits, not as numbers),
    //: %2 the status line's verdict, a sentence of its own.
    const QString result = tr("Password %1. %2", "screen reader: the password and its verdict")
                               .arg(QString::fromStdString(velmar::spokenPassword(passwordDigits(txtPW))), lblStatus->text());
    //: Said by the screen reader: %1 is what changed (a list's new number, or a decoded record),
    //: %2 the password and the verdict.
    announcer->announce(change.isEmpty() ? result : tr("%1. %2", "screen reader: what changed, then the result").arg(change, result));
}

void frmVelmar::announceRecord()
{
    const QAbstractButton *const circuit = optTitleGroup->checkedButton();
    //: Said by the screen reader after a decode: %1 is the circuit as its option button shows
    //: it, %2 to %4 the numbers of wins, losses and KOs.
    announceResult(tr("%1, wins %2, losses %3, KOs %4", "screen reader: a decoded record")
                       .arg(circuit ? QString(circuit->text()).remove(u'&') : QString(), cboWins->currentText().trimmed(),
                            cboLoss->currentText().trimmed(), cboKO->currentText().trimmed()));
}

bool frmVelmar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmdDecode && event->type() == QEvent::KeyPress)
        return pressDecodeOnEnter(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyPress && std::find(optTitle.begin(), optTitle.end(), watched) != optTitle.end())
        return moveAmongCircuits(static_cast<QRadioButton *>(watched), static_cast<const QKeyEvent *>(event));
    if (watched == cboWins || watched == cboLoss || watched == cboKO) {
        auto *const list = static_cast<QComboBox *>(watched);
        // The wheel turns a list only once the user has chosen it: turned over a list on the
        // way elsewhere, it would change the record and overwrite a typed password.
        if (event->type() == QEvent::Wheel)
            return !list->hasFocus();
        // The list's pop-up, made as it first opens.
        if (event->type() == QEvent::ChildPolished)
            Accessibility::namePopup(list);
    }
    return QMainWindow::eventFilter(watched, event);
}

// The circuit buttons stand one under the other, where the toolkit moves among them with Up
// and Down only; Left and Right move as Up and Down do, as among the option buttons of any
// group on Windows.
bool frmVelmar::moveAmongCircuits(QRadioButton *button, const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) || modifiers != Qt::NoModifier)
        return false;
    QKeyEvent vertical(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, event->modifiers(),
                       event->text(), event->isAutoRepeat());
    vertical.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(button, &vertical);
    return true;
}

// A focused command button answers Enter as a click; the button is no default button, so
// Enter anywhere else leaves it alone.
bool frmVelmar::pressDecodeOnEnter(const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    cmdDecode->click();
    return true;
}

void frmVelmar::txtPW_KeyPress(int &keyAscii)
{
    if (keyAscii == PasswordKeyFilter::Backspace)
        return;
    if (keyAscii == QChar::CarriageReturn) {
        cmdDecode_Click();
        cmdDecode->setFocus();
        keyAscii = QChar::Null;
        return;
    }
    if (keyAscii > u'9' || keyAscii < u'0')
        keyAscii = QChar::Null;
}

void frmVelmar::cmdDecode_Click()
{
    if (!DecodePassword())
        showInvalidChecksum();
    else
        announceRecord();
}

void frmVelmar::mnuReset_Click()
{
    // From the default record no selection changes and no handler runs, which would leave
    // typed text in the box; the encoder then runs once here, so that the display is always
    // the one after start.
    const bool changesNothing = optTitle[velmar::Minor]->isChecked() && cboWins->currentIndex() == 0
        && cboLoss->currentIndex() == 0 && cboKO->currentIndex() == 0;
    optTitle[velmar::Minor]->setChecked(true);
    cboWins->setCurrentIndex(0);
    cboLoss->setCurrentIndex(0);
    cboKO->setCurrentIndex(0);
    if (changesNothing)
        cboWins_Click();
    announceRecord();
}

void frmVelmar::mnuDecode_Click()
{
    DecodePasswordBits();
}

void frmVelmar::mnuQuit_Click()
{
    QCoreApplication::quit();
}

void frmVelmar::mnuAbout_Click()
{
    AboutBox box(this);
    box.exec();
}

void frmVelmar::mnuEmail_Click()
{
    const QString target = u"mailto:"_s + modGlobals::Maker::Email.toString() + u"?subject="_s
        + fromCodec(velmar::Title) + u' ' + fromCodec(velmar::VersionText);
    modGlobals::OpenWebLink(target, ShowNormal);
}

void frmVelmar::mnuAshgrove_Click()
{
    modGlobals::OpenWebLink(modGlobals::Maker::WebPage.toString(), ShowNormal);
}
