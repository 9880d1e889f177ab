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
//   differs SHOT X Y W H CARD CX CY
//                         print how many pixels of the W x H area at (X, Y) of the picture file
//                         SHOT differ from CARD's picture from (CX, CY)
//
// A card leaves out the pixels outside its rounded corners, so what lies beneath shows there:
// those pixels are never compared.
#include <QImage>
#include <QList>
#include <QRect>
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
    QList<bool> outside; // row by row: a pixel outside the rounded corners

    bool shows(int x, int y) const { return !outside[y * image.width() + x]; }
};

// The pixels a card leaves out: at each corner, the run from the edge of pixels of the corner
// pixel's colour, within the corner's reach (rounded to 3.5 card pixels).
Card loadCard(const QString &path)
{
    Card card;
    card.name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    card.image = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (card.image.isNull())
        fail("cannot read a card picture");
    const QImage &image = card.image;
    const int w = image.width(), h = image.height();
    card.outside = QList<bool>(w * h, false);
    const QRgb corner = image.pixel(0, 0);
    const int reach = std::min({(4 * w + 70) / 71, w / 2, h / 2});
    for (int row = 0; row < reach; ++row) {
        for (const int y : {row, h - 1 - row}) {
            for (int x = 0; x < reach && image.pixel(x, y) == corner; ++x)
                card.outside[y * w + x] = true;
            for (int x = w - 1; x >= w - reach && image.pixel(x, y) == corner; --x)
                card.outside[y * w + x] = true;
        }
    }
    return card;
}

bool matchesAt(const XImage *shot, const Card &card, int x, int y)
{
    for (int row = 0; row < card.image.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(card.image.constScanLine(row));
        for (int col = 0; col < card.image.width(); ++col) {
            if (card.shows(col, row)
                && (XGetPixel(const_cast<XImage *>(shot), x + col, y + row) & 0xffffff)
                    != (line[col] & 0xffffff))
                return false;
        }
    }
    return true;
}

int differs(int argc, char **argv)
{
    if (argc != 8)
        fail("usage: differs SHOT X Y W H CARD CX CY");
    const QImage shot
        = QImage(QString::fromLocal8Bit(argv[0])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        fail("cannot read the screenshot");
    int at[4], from[2];
    for (int i = 0; i < 4; ++i)
        at[i] = std::atoi(argv[1 + i]);
    for (int i = 0; i < 2; ++i)
        from[i] = std::atoi(argv[6 + i]);
    const Card card = loadCard(QString::fromLocal8Bit(argv[5]));
    const QRect area(at[0], at[1], at[2], at[3]);
    if (!shot.rect().contains(area)
        || !card.image.rect().contains(QRect(from[0], from[1], at[2], at[3])))
        fail("the area lies outside the screenshot or the card");
    int count = 0;
    for (int row = 0; row < area.height(); ++row) {
        for (int col = 0; col < area.width(); ++col) {
            const int cx = from[0] + col, cy = from[1] + row;
            count += card.shows(cx, cy)
                && (shot.pixel(area.x() + col, area.y() + row) & 0xffffff)
                    != (card.image.pixel(cx, cy) & 0xffffff);
        }
    }
    std::printf("%d\n", count);
    return 0;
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
    for (int i = 3; i < argc; ++i)
        cards.append(loadCard(QString::fromLocal8Bit(argv[i])));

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
            // Checking the first pixel the card shows on its top row first keeps the search
            // over the whole window fast.
            int first = 0;
            while (!card.shows(first, 0))
                ++first;
            const unsigned long anchor = card.image.pixel(first, 0) & 0xffffff;
            for (int y = 0; y + card.image.height() <= shot->height; ++y) {
                for (int x = 0; x + card.image.width() <= shot->width; ++x) {
                    if ((XGetPixel(shot, x + first, y) & 0xffffff) == anchor
                        && matchesAt(shot, card, x, y)) {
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
    if (argc >= 2 && std::strcmp(argv[1], "differs") == 0)
        return differs(argc - 2, argv + 2);
    fail(
        "usage: kelmora_e2e_probe bells | track WINDOW MS COUNT CARD.bmp... | ping WINDOW MS COUNT "
        "| now | differs SHOT X Y W H CARD CX CY");
}
