// SPDX-License-Identifier: MIT
// The Help menu's links handed to the real Windows shell (ShellExecuteA). Built for Windows
// only and run under Wine, whose shell passes links on to a program of the host; the test
// names recorders of its own as the only such programs, which write what they were given to
// the file named in VELMAR_LINK_LOG.

#include "tests/ui/windowtest.h"

#include "ui/modGlobals.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <windows.h>

using modGlobals::Maker;

class tst_ShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linksReachTheShell_data();
    void linksReachTheShell();

private:
    [[nodiscard]] static QString logPath();
};

// Wine's shell hands a web link to the first program in the Browsers list under
// HKCU\Software\Wine\WineBrowser that it can start, a mailto link to the first in Mailers.
// Its own lists start with the host's /usr/bin/open, which xdg-utils installs, and then look
// on PATH. Here each list names one recorder by its full path, so nothing of the host's is tried.
void tst_ShellOpen::initTestCase()
{
    const QString recorders = qEnvironmentVariable("VELMAR_LINK_RECORDERS");
    QVERIFY2(!recorders.isEmpty(), "VELMAR_LINK_RECORDERS names the recorders' folder");
    for (const auto &[list, program] : {std::pair{L"Browsers", u"xdg-open"}, std::pair{L"Mailers", u"xdg-email"}}) {
        const std::wstring value = (u'"' + QDir(recorders).filePath(QString::fromUtf16(program)) + u'"').toStdWString();
        const LSTATUS written = RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", list, REG_SZ,
                                                value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        QCOMPARE(written, ERROR_SUCCESS);
    }
}

QString tst_ShellOpen::logPath()
{
    // The recorders are host programs, so the path is the host's; Wine shows it on drive Z:.
    const QString path = qEnvironmentVariable("VELMAR_LINK_LOG");
    return path.startsWith(u'/') ? u"Z:"_s + path : path;
}

void tst_ShellOpen::linksReachTheShell_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("received");

    // Wine's shell hands the link on as a URL, with the blank in the subject escaped.
    QTest::newRow("Email Author") << u"mnuEmail"_s
                                  << u"xdg-email mailto:"_s + Maker::Email.toString() + u"?subject="_s + QString(TitleAndVersion).replace(u' ', u"%20"_s);
    QTest::newRow("the maker's web page") << u"mnuAshgrove"_s << u"xdg-open "_s + Maker::WebPage.toString();
}

void tst_ShellOpen::linksReachTheShell()
{
    QFETCH(QString, action);
    QFETCH(QString, received);
    const QString log = logPath();
    QVERIFY2(!log.isEmpty(), "VELMAR_LINK_LOG names the recorders' file");
    QFile::remove(log);

    WindowFixture f;
    QVERIFY(f.ready());
    auto *const item = f.window->findChild<QAction *>(action);
    QVERIFY(item);
    const Shown before(f.c);
    MessageBoxWatcher boxes(300);
    item->trigger();

    // The shell starts the host program on its own time.
    QString seen;
    const QDeadlineTimer deadline(30'000);
    while (seen.isEmpty() && !deadline.hasExpired()) {
        QTest::qWait(100);
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            seen = QString::fromUtf8(file.readAll()).trimmed();
    }
    QCOMPARE(seen, received);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(Shown(f.c), before);
}

QTEST_MAIN(tst_ShellOpen)
#include "tst_shellopen.moc"
