// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Tallybox: the expression calculator's program start.
#include "Calculator.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTimer>

namespace {

// Start-up measurement: once the main window has been painted, print the wall-clock time
// and the resident memory, then end.
class StartupProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Queued: runs once the paint has finished.
            QTimer::singleShot(0, this, &StartupProbe::Report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report()
    {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        long rss = -1;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        std::printf("shown_realtime_ns=%lld rss_kib=%ld\n",
                    static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec, rss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
    bool reported_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallybox"));
    QApplication::setApplicationName(QStringLiteral("Tallybox"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYBOX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallybox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tallybox, an expression calculator."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption layout(
        QStringLiteral("layout"),
        QStringLiteral("Start with this keypad: standard, scientific, financial, statistical or "
                       "extended."),
        QStringLiteral("keypad"));
    const QCommandLineOption reset(QStringLiteral("reset-settings"),
                                   QStringLiteral("Start from the default settings."));
    parser.addOption(layout);
    parser.addOption(reset);
    parser.process(app);

    const QStringList layouts = {QStringLiteral("standard"), QStringLiteral("scientific"),
                                 QStringLiteral("financial"), QStringLiteral("statistical"),
                                 QStringLiteral("extended")};
    const qsizetype chosen = layouts.indexOf(parser.value(layout).toLower());
    if (parser.isSet(layout) && chosen < 0) {
        std::fprintf(stderr, "tallybox: unknown keypad layout '%s' (use %s)\n",
                     qPrintable(parser.value(layout)),
                     qPrintable(layouts.join(QStringLiteral(", "))));
        return 1;
    }
    if (parser.isSet(reset))
        QSettings().clear();

    tallybox::TCalculatorDlg window;
    window.UseHistoryFile(tallybox::THistory::DefaultPath());
    window.RestoreSettings();
    if (chosen >= 0)
        window.ChooseLayout(static_cast<tallybox::TCalcStyles>(chosen));
    StartupProbe probe;
    if (qEnvironmentVariableIntValue("STARTUP_PROBE") == 1)
        window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
