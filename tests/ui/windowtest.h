// SPDX-License-Identifier: MIT
#pragma once
// What the window tests share: the window's controls found by their names, a reading of
// everything the user sees, and a watcher that answers the modal message box an action opens.

#include "codec/encoder.h"
#include "codec/record.h"
#include "identity/identity.h"
#include "ui/CodecTexts.h"
#include "ui/Translations.h"
#include "ui/frmVelmar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

// The program's name and version as the build's identity has them: "Velmar V0.5", the window's
// caption, and "Velmar 0.5", the subject of an e-mail to its maker.
inline QString fromIdentity(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline const QString TitleWithVersion = fromIdentity(velmar::TitleWithVersion);
inline const QString TitleAndVersion = fromIdentity(velmar::Title) + u' ' + fromIdentity(velmar::VersionText);

// The suites run in the system's language, as the program does; a run for a given language
// names it in VELMAR_TEST_LANGUAGE ("de"), and fails unless the window speaks it. Call from
// initTestCase().
inline bool installSystemLanguage()
{
    const QString installed = Translations::install(QLocale::system());
    const QString wanted = qEnvironmentVariable("VELMAR_TEST_LANGUAGE");
    if (!wanted.isEmpty() && installed != wanted) {
        qWarning("The window speaks \"%s\", the run is for \"%s\"", qUtf8Printable(installed), qUtf8Printable(wanted));
        return false;
    }
    return true;
}

// True when the window shows its English texts, for which its layout was drawn.
inline bool inEnglish()
{
    return QCoreApplication::translate(CodecTexts::Context, "&File") == u"&File";
}

// One of the window's texts, given in English, as the run's language shows it; Qt's own texts
// with their Qt context ("QLineEdit").
inline QString shownText(const char *english, const char *context = CodecTexts::Context)
{
    return QCoreApplication::translate(context, english);
}

struct Controls {
    QComboBox *cboWins = nullptr;
    QComboBox *cboLoss = nullptr;
    QComboBox *cboKO = nullptr;
    QLineEdit *txtPW = nullptr;
    QPushButton *cmdDecode = nullptr;
    QLabel *lblStatus = nullptr;
    std::array<QRadioButton *, velmar::CircuitCount> optTitle{}; // by index

    explicit Controls(const QWidget &window)
        : cboWins(window.findChild<QComboBox *>(u"cboWins"_s))
        , cboLoss(window.findChild<QComboBox *>(u"cboLoss"_s))
        , cboKO(window.findChild<QComboBox *>(u"cboKO"_s))
        , txtPW(window.findChild<QLineEdit *>(u"txtPW"_s))
        , cmdDecode(window.findChild<QPushButton *>(u"cmdDecode"_s))
        , lblStatus(window.findChild<QLabel *>(u"lblStatus"_s))
    {
        for (QRadioButton *const button : window.findChildren<QRadioButton *>(u"optTitle"_s)) {
            const int index = button->property("index").toInt();
            if (index >= 0 && index < velmar::CircuitCount)
                optTitle[static_cast<std::size_t>(index)] = button;
        }
    }

    [[nodiscard]] bool complete() const
    {
        return cboWins && cboLoss && cboKO && txtPW && cmdDecode && lblStatus
            && std::all_of(optTitle.begin(), optTitle.end(), [](const QRadioButton *b) { return b != nullptr; });
    }

    [[nodiscard]] int circuit() const
    {
        for (int i = 0; i < 3; ++i) {
            if (optTitle[static_cast<std::size_t>(i)]->isChecked())
                return i;
        }
        return -1;
    }

    // Clicks a circuit button where a player does, on its caption: Qt takes a click on the
    // button's mark and caption only, not on the room beside a caption shorter than the button,
    // which a language with wider captions elsewhere in the window leaves.
    void clickCircuit(int circuit) const
    {
        QRadioButton *const button = optTitle[static_cast<std::size_t>(circuit)];
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect caption = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, caption.center());
    }

    void select(int circuit, int wins, int losses, int kos) const
    {
        optTitle[static_cast<std::size_t>(circuit)]->setChecked(true);
        cboWins->setCurrentIndex(wins);
        cboLoss->setCurrentIndex(losses);
        cboKO->setCurrentIndex(kos);
    }
};

// Where each control draws its text, and a text it must show in full there: the captions, both
// verdicts of the status line, the lists' widest entries and a password.
struct CaptionRoom {
    QString control;
    QRect room;
    QString text;
};

inline QList<CaptionRoom> captionRooms(const Controls &c)
{
    QList<CaptionRoom> rooms;
    for (const QRadioButton *const button : c.optTitle) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        rooms.append({button->text(), button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button),
                      button->text()});
    }
    {
        QStyleOptionButton option;
        option.initFrom(c.cmdDecode);
        option.text = c.cmdDecode->text();
        rooms.append({u"cmdDecode"_s,
                      c.cmdDecode->style()->subElementRect(QStyle::SE_PushButtonContents, &option, c.cmdDecode),
                      c.cmdDecode->text()});
    }
    for (const QComboBox *const list : {c.cboWins, c.cboLoss, c.cboKO}) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        rooms.append({list->objectName(),
                      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list),
                      list->itemText(list->count() - 1)});
    }
    {
        QStyleOptionFrame option;
        option.initFrom(c.txtPW);
        option.lineWidth = c.txtPW->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, c.txtPW);
        // The box keeps a margin of 2 pixels beside its text and 1 above and below.
        const QRect contents = c.txtPW->style()->subElementRect(QStyle::SE_LineEditContents, &option, c.txtPW);
        rooms.append({u"txtPW"_s, contents.adjusted(2, 1, -2, -1), u"134 556 4380"_s});
    }
    for (const char *const verdict : {"Password Valid.", "Password Not Workable."})
        rooms.append({u"lblStatus"_s, c.lblStatus->contentsRect(), shownText(verdict)});
    return rooms;
}

// What lines up in the layout, and must at any scale, and the window's fixed size: empty when
// all holds, else what does not.
inline QString misalignment(const QWidget &window, const Controls &c)
{
    const struct {
        const char *what;
        int one;
        int other;
    } lines[] = {
        {"left of the password box and the wins list", c.txtPW->x(), c.cboWins->x()},
        {"left of the status line and the password box", c.lblStatus->x(), c.txtPW->x()},
        {"right of the status line and the Decode button", c.lblStatus->geometry().right(), c.cmdDecode->geometry().right()},
        {"right of the Decode button and the KOs list", c.cmdDecode->geometry().right(), c.cboKO->geometry().right()},
        {"top of the password box and the Decode button", c.txtPW->y(), c.cmdDecode->y()},
    };
    for (const auto &line : lines) {
        if (line.one != line.other)
            return u"%1: %2 and %3"_s.arg(QLatin1String(line.what)).arg(line.one).arg(line.other);
    }
    if (window.size() != window.minimumSize() || window.size() != window.maximumSize())
        return u"the window's size is not fixed"_s;
    return {};
}

// Everything that a decode or a selector can change, to compare before and after.
struct Shown {
    int circuit = -1;
    int wins = -1;
    int losses = -1;
    int kos = -1;
    QString password;
    QString status;

    explicit Shown(const Controls &c)
        : circuit(c.circuit())
        , wins(c.cboWins->currentIndex())
        , losses(c.cboLoss->currentIndex())
        , kos(c.cboKO->currentIndex())
        , password(c.txtPW->text())
        , status(c.lblStatus->text())
    {
    }

    friend bool operator==(const Shown &, const Shown &) = default;
};

inline char *toString(const Shown &s)
{
    return QTest::toString(u"circuit %1, wins %2, losses %3, KOs %4, \"%5\", \"%6\""_s.arg(s.circuit)
                               .arg(s.wins)
                               .arg(s.losses)
                               .arg(s.kos)
                               .arg(s.password.left(40), s.status));
}

// A key as the platform delivers it: to the focused widget, or to the open pop-up's, with the
// character that the platform gives the key (on X11, "\x7f" for Delete, "\r" for Enter).
inline void pressKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), key, text, modifiers);
}

// Presses keys (xdotool's names, "alt+Down", several apart by blanks) on the keyboard of the seat that the compositor
// reads, where run-on-desktop.sh has started one (Weston nested in an X display, named in
// VELMAR_SEAT_DISPLAY), and lets the window handle them as they come. False without a seat.
inline bool pressOnSeat(const QString &keys)
{
    const QString display = qEnvironmentVariable("VELMAR_SEAT_DISPLAY");
    if (display.isEmpty())
        return false;
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(u"xdotool"_s, QStringList{u"key"_s, u"--delay"_s, u"100"_s} + keys.split(u' '));
    return QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, 30000)
        && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// A key pressed and released at the given time, as the platform stamps it (X11 in
// milliseconds of the server's clock), to the focused widget or the open pop-up's.
inline void stampedKey(Qt::Key key, const QString &text, unsigned long timestamp)
{
    QWidget *const target = QApplication::focusWidget();
    if (!target)
        return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(target, &event);
    }
}

// The password that the encoder gives a record, as the password box shows it.
inline QString encoderPassword(int circuit, int wins, int losses, int kos)
{
    const velmar::Record r{static_cast<std::int16_t>(circuit), static_cast<std::int16_t>(wins),
                           static_cast<std::int16_t>(losses), static_cast<std::int16_t>(kos)};
    return QString::fromStdString(velmar::encodePasswordText(r));
}

// Whether a test can ask the platform to maximise a window and see the program refuse it:
// Windows and the offscreen platform maximise it and say so. On X11 the window manager reads the
// window's fixed size and flags and does not maximise it at all (Openbox drops its maximise
// action), and says nothing. On Wayland the compositor maximises it and says so, but Weston
// then ends the program (Qt 6.4 acknowledges the maximised size and draws the fixed one, which
// Weston takes for a protocol error) before the refusal can reach it; Mutter and KWin do not
// maximise a window whose least and largest sizes are the same.
inline bool platformReportsMaximise()
{
    const QString platform = QGuiApplication::platformName();
    return platform != u"xcb" && platform != u"wayland";
}

// The window states that a window passes through, as the window hears of them.
class StateSpy : public QObject
{
public:
    explicit StateSpy(QWidget *window)
        : QObject(window)
        , window(window)
    {
        window->installEventFilter(this);
    }
    QList<Qt::WindowStates> states;

    // Maximised, then back to the state before: a maximise refused.
    [[nodiscard]] bool maximiseRefused() const
    {
        const auto maximised = std::find_if(states.begin(), states.end(),
                                            [](Qt::WindowStates s) { return s & Qt::WindowMaximized; });
        return maximised != states.end() && !(states.last() & Qt::WindowMaximized);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::WindowStateChange)
            states.append(window->windowState());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *const window;
};

struct BoxSeen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
    int shownLines = 0; // lines the text takes on screen, empty ones included
    QString spoken;     // the text as a screen reader is given it
    int width = 0;
    QString okText; // the OK button's caption, in Qt's own words
    QWindow *transientParent = nullptr; // the window the box is tied to
    bool maximiseRefused = false;       // when the watcher was asked to try
};

// Polls for the modal message box that the next action opens, records it and presses its
// OK button. Polling matters: a single shot that fires before the box exists would leave the
// box's exec() waiting for ever.
class MessageBoxWatcher
{
public:
    // tryMaximise: before it answers the box, the watcher asks the platform to maximise it, as a
    // title bar's button does, and waits for the refusal.
    explicit MessageBoxWatcher(int deadlineMs = 5000, bool tryMaximise = false)
        : deadline(deadlineMs)
        , tryMaximise(tryMaximise)
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { poll(); });
        timer.start(10);
    }

    [[nodiscard]] const std::optional<BoxSeen> &seen() const { return box; }
    [[nodiscard]] int count() const { return boxes; }

private:
    void poll()
    {
        auto *const modal = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!modal) {
            if (deadline.hasExpired())
                timer.stop();
            return;
        }
        // The box as it is shown, laid out at its size: on a desktop the window system may have
        // its turn between the box's becoming modal and its being shown.
        if ((!modal->windowHandle() || !modal->windowHandle()->isExposed()) && !deadline.hasExpired())
            return;
        if (tryMaximise) {
            if (!spy) {
                spy = new StateSpy(modal);
                modal->windowHandle()->setWindowStates(Qt::WindowMaximized);
                return;
            }
            if (!spy->maximiseRefused() && !deadline.hasExpired())
                return;
        }
        ++boxes;
        box = BoxSeen{modal->text(), modal->windowTitle(), modal->icon(), modal->standardButtons(),
                      modal->buttons().size(), 0, QString(), modal->width(), QString(),
                      modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr,
                      spy && spy->maximiseRefused()};
        if (auto *const label = modal->findChild<QLabel *>(u"qt_msgbox_label"_s)) {
            box->shownLines = label->height() / label->fontMetrics().lineSpacing();
            if (QAccessibleInterface *const told = QAccessible::queryAccessibleInterface(label))
                box->spoken = told->text(QAccessible::Name);
        }
        if (QAbstractButton *const ok = modal->button(QMessageBox::Ok)) {
            box->okText = ok->text();
            ok->click();
        } else {
            modal->reject();
        }
    }

    QTimer timer;
    QDeadlineTimer deadline;
    const bool tryMaximise;
    QPointer<StateSpy> spy;
    std::optional<BoxSeen> box;
    int boxes = 0;
};

// Whether the program may place and activate its windows itself: on X11 and Windows it may;
// on Wayland the compositor places every window and activates it as it gives it the keyboard.
inline bool programPlacesWindows()
{
    return QGuiApplication::platformName() != u"wayland";
}

// Waits until the shown window is the active one, with the keyboard: where the program may, it
// activates the window (a bare X server, with no window manager, activates none); on Wayland
// the compositor does, as it does for a new window or when the window above it closes.
[[nodiscard]] inline bool activated(QWidget *window)
{
    if (programPlacesWindows()) {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    // The application's own active window, not isActiveWindow(), which asks the platform and
    // says yes as soon as the compositor's word arrives, before the toolkit has handed the
    // focus to the window.
    return QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 10000);
}

// A shown window with its controls; QVERIFY(ready()) before use.
struct WindowFixture {
    std::unique_ptr<frmVelmar> window = std::make_unique<frmVelmar>();
    Controls c{*window};

    [[nodiscard]] bool ready()
    {
        window->show();
        return c.complete() && activated(window.get());
    }
};
