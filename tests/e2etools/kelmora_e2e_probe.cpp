// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Eyes and ears of the end-to-end scripts, for what ImageMagick and xdotool cannot do:
//   bells                 print "ready", then one line "bell" per XKB bell rung on the display
//   track WIN MS N CARD.. grab window WIN every MS ms (N times, 0 = until killed) and print
//                         "<ms> <card> <x> <y>" for each place the whole card picture is seen,
//                         or "<ms> -" when none is
//   now                   print the clock "track" stamps its lines with, in ms
#include <QImage>
#include <QList>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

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

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "bells") == 0)
        return bells();
    if (argc >= 2 && std::strcmp(argv[1], "track") == 0)
        return track(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "now") == 0)
        return std::printf("%lld\n", nowMs()) < 0;
    fail("usage: kelmora_e2e_probe bells | track WINDOW MS COUNT CARD.bmp... | now");
}
