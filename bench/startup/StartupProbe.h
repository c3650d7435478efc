// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The start-up probe that bench/startup/startup.sh reads, shared by every measured program
// (bare_window, tallybox, shapewright): with STARTUP_PROBE=1 in the environment, once the
// window has been shown and painted, one line
//   shown_realtime_ns=<CLOCK_REALTIME ns> rss_kib=<VmRSS>
// and the program ends. Without the variable it does nothing.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace startup {

inline std::string ResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            const size_t digits = line.find_first_of("0123456789");
            const size_t end = line.find_first_not_of("0123456789", digits);
            return line.substr(digits, end - digits);
        }
    }
    return "0";
}

inline void Report()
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
class ExposeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed() && !done_) {
            done_ = true;
            QTimer::singleShot(0, &Report);
        }
        return false;
    }

private:
    bool done_ = false;
};

inline void InstallProbe(QWidget* window)
{
    if (qEnvironmentVariable("STARTUP_PROBE") != QLatin1String("1"))
        return;
    window->winId(); // makes the native window, so there is something to watch
    window->windowHandle()->installEventFilter(new ExposeWatch(window));
}

} // namespace startup
