// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks of the program's hot paths: painting a card, a card's picture at each scale,
// the pairing search, building and repainting the window, and a drop from the release to the
// repainted card.

#include "cards/TCardSize.h"
#include "cards/UCardComponentV2.h"
#include "platform/Beep.h"
#include "platform/TApplication.h"
#include "platform/TBitmap.h"
#include "platform/TMessageBox.h"
#include "puzzle/U_Kelmora.h"

#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

bool waitExposed(QWidget &widget)
{
    widget.show();
    QDeadlineTimer deadline(10000);
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
}

// Runs the event loop until flag is set; false if it never is.
bool processUntil(const bool &flag)
{
    QDeadlineTimer deadline(10000);
    while (!flag) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void BM_CardPaint(benchmark::State &state)
{
    QWidget parent;
    parent.resize(200, 200);
    TCard card(&parent);
    card.SetCard(8, Hearts);
    card.SetBounds(20, 20, TCard::CardWidth, TCard::CardHeight);
    long paints = 0;
    card.OnPaint = [&](QObject *) {
        ++paints;
    };
    if (!waitExposed(parent)) {
        state.SkipWithError("window never exposed");
        return;
    }
    paints = 0;
    for (auto _ : state)
        card.Repaint();
    // A card that failed to load its picture skips OnPaint: that would time an error path.
    if (paints != long(state.iterations()))
        state.SkipWithError("the card did not paint its picture on every repaint");
}
BENCHMARK(BM_CardPaint)->Unit(benchmark::kMicrosecond);

// The share of a card paint that goes to finding and decoding the picture.
void BM_PictureLoad(benchmark::State &state)
{
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.LoadFromResourceName(QStringLiteral("H8"));
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
BENCHMARK(BM_PictureLoad)->Unit(benchmark::kMicrosecond);

// Root mean square difference of two pictures of one size, over the three colour channels.
double rmse(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += d * d;
        }
    }
    return std::sqrt(sum / (3.0 * x.width() * x.height()));
}

// A card's picture loaded and drawn at a device pixel ratio (the argument in hundredths), as a
// card paint does it, without the window. Counters: the bytes of the decoded picture, and how far
// (RMSE, 0 to 255) from the picture drawn for that scale the card ends up, next to how far the
// double-size picture shrunk without smoothing and with it would be.
void BM_PictureAtScale(benchmark::State &state)
{
    const qreal ratio = state.range(0) / 100.0;
    const QSize device = TCardSize::AtScale(ratio);
    QImage canvas(device, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    const QString name = QStringLiteral("S11");
    qint64 bytes = 0;
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.LoadFromResourceName(name, ratio);
        QPainter painter(&canvas);
        TBitmap::Draw(painter, bitmap.Image(), device);
        bytes = bitmap.Image().sizeInBytes();
    }
    state.counters["bytes"] = double(bytes);

    TBitmap exact;
    exact.LoadFromResourceName(name, TBitmap::ScaleFor(ratio));
    TBitmap twice;
    twice.LoadFromResourceName(name, 2.0);
    QImage sharp = twice.Image();
    sharp.setDevicePixelRatio(1.0);
    if (exact.Image().size() == device) {
        state.counters["rmse_card"] = rmse(canvas, exact.Image());
        state.counters["rmse_2x_nearest"] = rmse(sharp.scaled(device), exact.Image());
        state.counters["rmse_2x_smooth"] = rmse(
            sharp.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), exact.Image());
    }
}
BENCHMARK(BM_PictureAtScale)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(175)
    ->Arg(200)
    ->Arg(250)
    ->Arg(300)
    ->Arg(110)
    ->Unit(benchmark::kMicrosecond);

void BM_SolvePairs(benchmark::State &state)
{
    TForm1 form;
    const long before = form.SolvePairsCalls();
    bool solved = true;
    for (auto _ : state) {
        solved = form.SolvePairs(TAssignment(), 1) && solved;
        benchmark::DoNotOptimize(form.SolutionHeart);
    }
    if (!solved)
        state.SkipWithError("no solution found");
    state.counters["calls"] = double(form.SolvePairsCalls() - before) / double(state.iterations());
}
BENCHMARK(BM_SolvePairs)->Unit(benchmark::kMicrosecond);

void BM_BuildWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMicrosecond);

void BM_WindowRepaint(benchmark::State &state)
{
    TForm1 form;
    long paints = 0;
    for (int i = 1; i <= 13; ++i) {
        form.SpadeCards[i]->OnPaint = [&](QObject *) {
            ++paints;
        };
        form.HeartCards[i]->OnPaint = [&](QObject *) {
            ++paints;
        };
    }
    if (!waitExposed(form)) {
        state.SkipWithError("window never exposed");
        return;
    }
    paints = 0;
    for (auto _ : state)
        form.repaint();
    if (paints != 26 * long(state.iterations()))
        state.SkipWithError("not every card painted on every repaint");
}
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMicrosecond);

QMouseEvent mouseEvent(QEvent::Type type, QWidget *receiver, QPoint globalPos)
{
    const QPointF local = receiver->mapFromGlobal(globalPos);
    const QPointF inWindow = receiver->window()->mapFromGlobal(globalPos);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    return QMouseEvent(type, local, inWindow, globalPos, Qt::LeftButton, held, Qt::NoModifier);
}

// Heart 8 onto spade 1, a correct pair. The press and the reset lie outside the timed part; the
// time runs from the release until the event loop has repainted the heart where it landed.
void BM_Drop(benchmark::State &state)
{
    int beeps = 0;
    int boxes = 0;
    SetBeepHandler([&](unsigned) { ++beeps; });
    TMessageBox::SetHandler([&](const QString &, const QString &) { ++boxes; });
    {
        TForm1 form;
        TCard *heart = form.HeartCards[8];
        TCard *spade = form.SpadeCards[1];
        bool painted = false;
        heart->OnPaint = [&](QObject *) {
            painted = true;
        };
        if (!waitExposed(form)) {
            state.SkipWithError("window never exposed");
            return;
        }
        const QPoint landed(spade->Left(), spade->Top() + 20);
        bool dropped = true;
        for (auto _ : state) {
            state.PauseTiming();
            form.ResetBoard();
            form.repaint();
            QCoreApplication::processEvents();
            const QPoint grip = heart->mapToGlobal(QPoint(35, 48));
            const QPoint release = spade->mapToGlobal(QPoint(35, 48));
            QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, heart, grip);
            QApplication::sendEvent(heart, &press);
            // The release goes to the pressed card, as the pointer's implicit grab sends it.
            QMouseEvent up = mouseEvent(QEvent::MouseButtonRelease, heart, release);
            painted = false;
            state.ResumeTiming();

            QApplication::sendEvent(heart, &up);
            dropped = processUntil(painted) && dropped;
        }
        if (!dropped || heart->pos() != landed || form.PairedHeart[1] != 8)
            state.SkipWithError("the heart did not land on its spade");
        else if (beeps || boxes)
            state.SkipWithError("a correct drop beeped or congratulated");
    }
    SetBeepHandler({});
    TMessageBox::SetHandler({});
}
BENCHMARK(BM_Drop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless told otherwise: bench/run.sh repeats the paint cases on a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
