// SPDX-License-Identifier: MIT
// Pastes a huge text into the window's password box and then leaves the window idle with
// the focus in the box, the caret blinking. Reports how long the paste took until the box was
// painted again, the resident memory before and after, and the processor time the idle
// window used as a share of one core. --unbounded lifts the box's limit, for comparison;
// --chars 0 pastes nothing and measures the idle window as it starts. --text chooses what is
// pasted: "mixed" (digits, blanks, letters and an accented letter; the default), "digits", or
// "combining": a letter under combining acute accents, all stacked on it, whose pile of
// glyphs each blink of the caret would paint again.
//
//   velmar_paste_bench [--chars N] [--idle SECONDS] [--unbounded] [--text mixed|digits|combining]

#include "ui/frmVelmar.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

namespace {

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ':';
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    qsizetype chars = 10'000'000;
    int idleSeconds = 5;
    bool unbounded = false;
    QString text = QStringLiteral("mixed");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--chars") == 0 && i + 1 < argc)
            chars = std::strtoll(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--idle") == 0 && i + 1 < argc)
            idleSeconds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--unbounded") == 0)
            unbounded = true;
        else if (std::strcmp(argv[i], "--text") == 0 && i + 1 < argc)
            text = QString::fromLocal8Bit(argv[++i]);
        else
            chars = -1;
        if (chars < 0 || (text != QStringLiteral("mixed") && text != QStringLiteral("digits") && text != QStringLiteral("combining"))) {
            std::fprintf(stderr, "usage: %s [--chars N] [--idle SECONDS] [--unbounded] [--text mixed|digits|combining]\n",
                         argv[0]);
            return 2;
        }
    }

    QApplication app(argc, argv);
    frmVelmar window;
    auto *const box = window.findChild<QLineEdit *>(QStringLiteral("txtPW"));
    if (!box)
        return 1;
    if (unbounded)
        box->setMaxLength(std::numeric_limits<int>::max());
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window did not become active; the caret would not blink\n");
        return 1;
    }
    box->setFocus();
    QTest::qWait(200);

    QString pasted;
    pasted.reserve(chars);
    if (text == QStringLiteral("combining") && chars > 0) {
        pasted = QStringLiteral("x");
        pasted.resize(chars, QChar(0x0301));
    } else {
        const QString piece = text == QStringLiteral("digits") ? QStringLiteral("3804568809") : QStringLiteral("380 456 8809 x9\u00e9 ");
        while (pasted.size() < chars)
            pasted += piece;
        pasted.truncate(chars);
    }
    QGuiApplication::clipboard()->setText(pasted);
    pasted.clear();
    pasted.squeeze();
    const double rssBefore = statusMiB("VmRSS");

    // Shift+Insert as X11 delivers it, through the window's key filter, over the whole text;
    // then the box is painted with what it holds.
    box->selectAll();
    QElapsedTimer paste;
    paste.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier, QString());
    QCoreApplication::sendEvent(box, &press);
    box->repaint();
    const double pasteMs = static_cast<double>(paste.nsecsElapsed()) / 1e6;
    const qsizetype held = box->text().size();
    QGuiApplication::clipboard()->clear();

    // Settle, then measure the window doing nothing but blinking the caret.
    QTest::qWait(500);
    QElapsedTimer wall;
    const double cpuStart = cpuSeconds();
    wall.start();
    QTimer::singleShot(idleSeconds * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    const double idleShare = (cpuSeconds() - cpuStart) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);

    std::printf("box limit        %s\n", unbounded ? "none" : "32767 characters");
    std::printf("pasted           %lld characters (%s), the box holds %lld\n", static_cast<long long>(chars), qPrintable(text),
                static_cast<long long>(held));
    std::printf("paste to paint   %.1f ms\n", pasteMs);
    std::printf("resident memory  %.1f MiB before the paste, %.1f MiB after, peak %.1f MiB\n", rssBefore,
                statusMiB("VmRSS"), statusMiB("VmHWM"));
    std::printf("idle, focused    %.1f%% of one core over %d s\n", 100.0 * idleShare, idleSeconds);
    return 0;
}
