// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Start-up of a desktop program seen from outside, through the X server: starts the program
// on the display of DISPLAY and, once one of its top-level windows has been mapped and drawn
// into, prints one line
//   <microseconds from the start> <resident memory of the program then, KiB>
// and ends the program. The measured program carries no probe of its own.
//   startup_watch [-t seconds] program [argument...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long NowMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000;
}

std::string ResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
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

// A window the program made and destroyed again leaves requests about it that fail: no matter.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

int Fail(const char* message)
{
    std::fprintf(stderr, "startup_watch: %s\n", message);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    int timeoutSeconds = 60;
    if (argc > 2 && std::strcmp(argv[1], "-t") == 0) {
        timeoutSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc || timeoutSeconds <= 0)
        return Fail("usage: startup_watch [-t seconds] program [argument...]");

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return Fail("cannot open the display of DISPLAY");
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        return Fail("the X server has no DAMAGE extension");
    XSetErrorHandler(IgnoreError);
    // Every window made on the root is seen before the program can draw into it.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const long long start = NowMicroseconds();
    const pid_t pid = fork();
    if (pid < 0)
        return Fail("cannot start the program");
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "startup_watch: cannot run %s: %s\n", argv[first],
                     std::strerror(errno));
        _exit(127);
    }

    std::set<Window> watched; // top-level windows with a damage record
    std::set<Window> mapped;
    const long long deadline = start + timeoutSeconds * 1000000LL;
    long long shown = -1;
    while (shown < 0) {
        if (XPending(display) == 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return Fail("the program ended before it showed a window");
            const long long left = deadline - NowMicroseconds();
            if (left <= 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                return Fail("no window shown in time");
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left / 1000 < 100 ? left / 1000 + 1 : 100));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            watched.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && watched.count(event.xmap.window) != 0) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            if (mapped.count(damage.drawable) != 0)
                shown = NowMicroseconds();
        }
    }
    const std::string rss = ResidentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%lld %s\n", shown - start, rss.c_str());
    XCloseDisplay(display);
    return 0;
}
