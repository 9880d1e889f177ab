// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how fast the Hint button's card glides, with the real clock and the real frame pacing:
// three hints in a row on a fresh window, the outward glide of each timed from the click to the
// paint of the card on its spade. The calibration after the first hint should hold the speed
// near 250 pixels per second.

#include "cards/UCardComponentV2.h"
#include "platform/TApplication.h"
#include "puzzle/U_Kelmora.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Paint
{
    TCard *card;
    QPoint pos;
    double t;
};

struct Glide
{
    TCard *card = nullptr;
    QPoint from;
    QPoint to;
    int path = 0;
    int frames = 0;
    double seconds = 0;
};

// The outward glide is the moving card's paints up to the longest pause, which is the second the
// card rests on its spade before it glides back.
Glide outwardGlide(const std::vector<Paint> &paints, const TValueArray<QPoint> &before)
{
    Glide glide;
    for (const Paint &p : paints) {
        if (p.pos != before[p.card->Value()]) {
            glide.card = p.card;
            break;
        }
    }
    if (!glide.card)
        return glide;
    std::vector<Paint> moves;
    for (const Paint &p : paints)
        if (p.card == glide.card)
            moves.push_back(p);
    std::size_t arrival = moves.size() - 1;
    double longest = -1;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        if (moves[i + 1].t - moves[i].t > longest) {
            longest = moves[i + 1].t - moves[i].t;
            arrival = i;
        }
    }
    glide.from = before[glide.card->Value()];
    glide.to = moves[arrival].pos;
    QPoint at = glide.from;
    for (std::size_t i = 0; i <= arrival; ++i) {
        if (moves[i].pos == at)
            continue;
        glide.path += std::abs(moves[i].pos.x() - at.x()) + std::abs(moves[i].pos.y() - at.y());
        at = moves[i].pos;
        ++glide.frames;
    }
    glide.seconds = moves[arrival].t;
    return glide;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);

    TForm1 form;
    std::vector<Paint> paints;
    Clock::time_point click;
    for (int i = 1; i <= 13; ++i) {
        TCard *heart = form.HeartCards[i];
        heart->OnPaint = [&paints, &click, heart](QObject *) {
            paints.push_back(Paint {heart, heart->pos(), secondsSince(click)});
        };
    }
    form.show();
    QDeadlineTimer deadline(10000);
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!form.windowHandle() || !form.windowHandle()->isExposed()) {
        std::fprintf(stderr, "hint_speed: the window was never exposed\n");
        return 2;
    }
    QCoreApplication::processEvents();

    const double goal = 250.0;
    bool met = true;
    std::printf("Hint glide speed on %s (goal from hint 2 on: %.0f px/s +-15%%)\n",
        qPrintable(QGuiApplication::platformName()), goal);
    std::printf("%-5s %-5s %-19s %8s %7s %8s %10s %10s\n", "hint", "card", "from -> to", "path px",
        "frames", "time s", "speed px/s", "SlideStep");
    for (int hint = 1; hint <= 3; ++hint) {
        TValueArray<QPoint> before;
        for (int i = 1; i <= 13; ++i)
            before[i] = form.HeartCards[i]->pos();
        paints.clear();
        click = Clock::now();
        form.HintBtnClick(nullptr);
        const Glide glide = outwardGlide(paints, before);
        if (!glide.card || glide.seconds <= 0) {
            std::fprintf(stderr, "hint_speed: hint %d moved no card\n", hint);
            return 2;
        }
        const double speed = glide.path / glide.seconds;
        if (hint >= 2 && std::abs(speed - goal) > 0.15 * goal)
            met = false;
        const QString route = QStringLiteral("%1,%2->%3,%4")
                                  .arg(glide.from.x())
                                  .arg(glide.from.y())
                                  .arg(glide.to.x())
                                  .arg(glide.to.y());
        std::printf("%-5d %-5s %-19s %8d %7d %8.3f %10.1f %10d\n", hint,
            qPrintable(glide.card->PictureName()), qPrintable(route), glide.path, glide.frames,
            glide.seconds, speed, form.SlideStep);
    }
    std::printf("hint speed goal %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
