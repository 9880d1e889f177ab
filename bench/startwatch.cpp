// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and watches the X server until a top-level window of the given title is mapped
// and painted, then reports the times since exec and the program's peak resident memory, and ends
// it. A window counts as painted once it shows at least three colours: before its first paint it
// shows the server's plain black root (Xvfb -br) or its own uniform background.
//
// Usage: startwatch [--area X,Y,WIDTH,HEIGHT] [--smaps FILE] TITLE PROGRAM [ARGUMENTS...]
// With --area only that part of the window is watched; --smaps copies the program's memory map
// with each mapping's resident size (/proc/PID/smaps) to FILE once the peak has settled.
// Prints one line: map_ms=M paint_ms=P hwm_kb=K
// The program finds the steady-clock time of its start in STARTWATCH_T0_NS.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window can vanish between finding and reading it; that is no reason to stop watching.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

Window findWindow(Display *display, Window parent, const char *title, int depth)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)
            || attributes.map_state != IsViewable)
            continue;
        char *name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0)
                found = children[i];
            XFree(name);
        }
        // Under a window manager the program's window sits inside a frame.
        if (!found && depth > 0)
            found = findWindow(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

struct Area
{
    int x = 0, y = 0, width = 0, height = 0;
};

// Reads the area (the whole window when it is empty), so keep it small: a big read takes the
// server for milliseconds, which delays the program under watch as much as it delays the watcher.
bool painted(Display *display, Window window, Area area)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    if (area.width <= 0 || area.height <= 0)
        area = Area {0, 0, attributes.width, attributes.height};
    if (area.x + area.width > attributes.width || area.y + area.height > attributes.height)
        return false;
    XImage *image = XGetImage(display, window, area.x, area.y, unsigned(area.width),
        unsigned(area.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    unsigned long colours[3];
    int seen = 0;
    for (int y = 0; y < image->height && seen < 3; ++y) {
        for (int x = 0; x < image->width && seen < 3; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            bool known = false;
            for (int i = 0; i < seen; ++i)
                known = known || colours[i] == pixel;
            if (!known)
                colours[seen++] = pixel;
        }
    }
    XDestroyImage(image);
    return seen >= 3;
}

long peakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto start = Clock::now();
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (msSince(start) > 3000) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    Area area;
    const char *smapsFile = nullptr;
    for (;;) {
        if (argc > 2 && std::strcmp(argv[1], "--area") == 0) {
            if (std::sscanf(argv[2], "%d,%d,%d,%d", &area.x, &area.y, &area.width, &area.height)
                != 4) {
                std::fprintf(stderr, "startwatch: --area takes X,Y,WIDTH,HEIGHT\n");
                return 2;
            }
        } else if (argc > 2 && std::strcmp(argv[1], "--smaps") == 0) {
            smapsFile = argv[2];
        } else {
            break;
        }
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: startwatch [--area X,Y,W,H] [--smaps FILE] TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const char *title = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startwatch: cannot open the display\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // A program that wants to report its own timeline can measure from here.
        const auto t0
            = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch());
        setenv("STARTWATCH_T0_NS", std::to_string(t0.count()).c_str(), 1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("startwatch: fork");
        return 2;
    }

    Window window = 0;
    double mapMs = -1, paintMs = -1;
    while (paintMs < 0) {
        if (msSince(start) > 30000 || waitpid(pid, nullptr, WNOHANG) != 0) {
            std::fprintf(stderr, "startwatch: %s showed no painted window\n", argv[2]);
            end(pid);
            return 1;
        }
        if (!window) {
            window = findWindow(display, root, title, 2);
            if (window)
                mapMs = msSince(start);
        }
        if (window && painted(display, window, area))
            paintMs = msSince(start);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The peak is taken once start-up has settled: no growth for half a second.
    long peak = peakKilobytes(pid);
    auto stableSince = Clock::now();
    const auto settleStart = Clock::now();
    while (msSince(stableSince) < 500 && msSince(settleStart) < 5000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long now = peakKilobytes(pid);
        if (now != peak) {
            peak = now;
            stableSince = Clock::now();
        }
    }
    if (smapsFile) {
        std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
        std::ofstream copy(smapsFile);
        copy << smaps.rdbuf();
    }
    end(pid);
    XCloseDisplay(display);
    std::printf("map_ms=%.1f paint_ms=%.1f hwm_kb=%ld\n", mapMs, paintMs, peak);
    return 0;
}
