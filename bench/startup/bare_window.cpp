// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The floor for start-up measurements: a bare Qt 6 window, shown, and nothing else.
// With STARTUP_PROBE=1 it prints when the window was first shown and painted, and its
// resident memory then, and exits (the same convention as every measured program).
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

std::string ResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            const size_t digits = line.find_first_of("0123456789");
            return line.substr(digits, line.find_first_not_of("0123456789", digits) - digits);
        }
    }
    return "0";
}

void Report()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const std::string line =
        "shown_realtime_ns=" + std::to_string(ns) + " rss_kib=" + ResidentKib() + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// The first expose paints the window synchronously; the report runs once that is done.
class TExposeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed() &&
            !m_done) {
            m_done = true;
            QTimer::singleShot(0, &Report);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.resize(443, 103);
    if (qEnvironmentVariable("STARTUP_PROBE") == QLatin1String("1")) {
        window.winId();
        window.windowHandle()->installEventFilter(new TExposeWatch(&window));
    }
    window.show();
    return QApplication::exec();
}
