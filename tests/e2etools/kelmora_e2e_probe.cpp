// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Eyes and ears of the end-to-end scripts, for what ImageMagick and xdotool cannot do:
//   bells                 print "ready", then one line "bell" per XKB bell rung on the display
//   track WIN MS N CARD.. grab window WIN every MS ms (N times, 0 = until killed) and print
//                         "<ms> <card> <x> <y>" for each place the whole card picture is seen,
//                         or "<ms> -" when none is
//   ping WIN MS N         send the window manager's liveness ping (_NET_WM_PING) to WIN every MS
//                         ms, N times, and print "<ms sent> <ms to the answer>" for each, or
//                         "<ms sent> -" for one not answered within 3 s of the last
//   now                   print the clock "track" and "ping" stamp their lines with, in ms
#include <QImage>
#include <QList>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "kelmora_e2e_probe: %s\n", message);
    std::exit(2);
}

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Display *open()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    return display;
}

int bells()
{
    int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(nullptr, &eventBase, &errorBase, &major, &minor, nullptr);
    if (!display)
        fail("cannot open the display with XKB");
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor))
        fail("no XKB");
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase
            && reinterpret_cast<XkbAnyEvent *>(&event)->xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}

struct Card
{
    QString name;
    QImage image; // Format_RGB32
};

bool matchesAt(const XImage *shot, const QImage &card, int x, int y)
{
    for (int row = 0; row < card.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(card.constScanLine(row));
        for (int col = 0; col < card.width(); ++col) {
            if ((XGetPixel(const_cast<XImage *>(shot), x + col, y + row) & 0xffffff)
                != (line[col] & 0xffffff))
                return false;
        }
    }
    return true;
}

int windowGone(Display *, XErrorEvent *)
{
    std::printf("gone\n");
    std::fflush(stdout);
    std::exit(0);
}

int track(int argc, char **argv)
{
    if (argc < 4)
        fail("usage: track WINDOW INTERVAL_MS COUNT CARD.bmp...");
    const Window window = std::strtoul(argv[0], nullptr, 0);
    const int intervalMs = std::atoi(argv[1]);
    const long count = std::atol(argv[2]);
    QList<Card> cards;
    for (int i = 3; i < argc; ++i) {
        QImage image(QString::fromLocal8Bit(argv[i]));
        if (image.isNull())
            fail("cannot read a card picture");
        QString name = QString::fromLocal8Bit(argv[i]).section(QLatin1Char('/'), -1);
        name.chop(4);
        cards.append({name, image.convertToFormat(QImage::Format_RGB32)});
    }

    Display *display = open();
    XSetErrorHandler(windowGone);
    if (DefaultDepth(display, DefaultScreen(display)) != 24)
        fail("the screen must have 24-bit colour");
    for (long n = 0; count == 0 || n < count; ++n) {
        const long long started = nowMs();
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        XImage *shot = XGetImage(
            display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!shot)
            windowGone(display, nullptr);
        QString line = QString::number(started);
        bool found = false;
        for (const Card &card : cards) {
            // A card picture starts with its corner pixel; checking that first keeps the
            // search over the whole window fast.
            const unsigned long corner = card.image.pixel(0, 0) & 0xffffff;
            for (int y = 0; y + card.image.height() <= shot->height; ++y) {
                for (int x = 0; x + card.image.width() <= shot->width; ++x) {
                    if ((XGetPixel(shot, x, y) & 0xffffff) == corner
                        && matchesAt(shot, card.image, x, y)) {
                        line += QStringLiteral(" %1 %2 %3").arg(card.name).arg(x).arg(y);
                        found = true;
                    }
                }
            }
        }
        XDestroyImage(shot);
        if (!found)
            line += QStringLiteral(" -");
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
        const long long spent = nowMs() - started;
        if (spent < intervalMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs - spent));
    }
    return 0;
}

int ping(int argc, char **argv)
{
    if (argc != 3)
        fail("usage: ping WINDOW INTERVAL_MS COUNT");
    const Window window = std::strtoul(argv[0], nullptr, 0);
    const int intervalMs = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    Display *display = open();
    XSetErrorHandler(windowGone);
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom netWmPing = XInternAtom(display, "_NET_WM_PING", False);
    // The client answers by sending the ping back to the root window, to those who watch its
    // structure (Qt asks for that mask) or redirect its substructure (the window manager).
    XSelectInput(display, root, StructureNotifyMask);

    // Our timestamps are the ping numbers from 1, far below the server's, so answers to the
    // window manager's own pings are not taken for ours.
    std::vector<long long> sent(count), answered(count, -1);
    const long long start = nowMs();
    int next = 0;
    while (true) {
        const long long now = nowMs();
        if (next < count && now >= start + next * intervalMs) {
            XEvent event {};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(netWmPing);
            event.xclient.data.l[1] = next + 1;
            event.xclient.data.l[2] = long(window);
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            sent[next++] = now;
            continue;
        }
        bool open = next < count;
        for (int i = 0; i < next && !open; ++i)
            open = answered[i] < 0;
        if (!open || (next == count && now > sent[count - 1] + 3000))
            break;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const long n = event.xclient.data.l[1];
            if (event.type == ClientMessage && event.xclient.message_type == protocols
                && Atom(event.xclient.data.l[0]) == netWmPing
                && Window(event.xclient.data.l[2]) == window && n >= 1 && n <= next
                && answered[n - 1] < 0)
                answered[n - 1] = nowMs();
        }
        const long long wakeAt = next < count ? start + next * intervalMs : now + 10;
        timeval timeout {0, long(std::max(0LL, std::min(wakeAt - nowMs(), 10LL)) * 1000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &timeout);
    }
    for (int i = 0; i < count; ++i) {
        if (answered[i] < 0)
            std::printf("%lld -\n", sent[i]);
        else
            std::printf("%lld %lld\n", sent[i], answered[i] - sent[i]);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "bells") == 0)
        return bells();
    if (argc >= 2 && std::strcmp(argv[1], "track") == 0)
        return track(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "ping") == 0)
        return ping(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "now") == 0)
        return std::printf("%lld\n", nowMs()) < 0;
    fail(
        "usage: kelmora_e2e_probe bells | track WINDOW MS COUNT CARD.bmp... | ping WINDOW MS COUNT "
        "| now");
}
