// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelmora's start-up taken apart: the same steps as the program's main, each one optional, with a
// timeline from exec (STARTWATCH_T0_NS, set by startwatch) on stderr. bench/startup.sh --breakdown
// uses it to find what makes start-up slower than a minimal window.
//
// Usage: startup_probe [--no-icon] [--no-intro] [--no-fonts] [--no-cards] [--small-icon]
// [--timeline]

#include "cards/UCardComponentV2.h"
#include "intro/U_Intro.h"
#include "platform/TApplication.h"
#include "puzzle/U_Kelmora.h"

#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

bool s_timeline = false;

void mark(const char *step)
{
    if (!s_timeline)
        return;
    const char *t0 = std::getenv("STARTWATCH_T0_NS");
    if (!t0)
        return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    std::fprintf(stderr, "%8.1f ms  %s\n", (now - std::atoll(t0)) / 1e6, step);
}

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == Form1 && !m_seen) {
            m_seen = true;
            mark("main window's first paint begins");
            QTimer::singleShot(0, [] { mark("main window's first paint done"); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    bool icon = true, intro = true, fonts = true, cards = true, smallIcon = false;
    for (int i = 1; i < argc; ++i) {
        icon = icon && std::strcmp(argv[i], "--no-icon") != 0;
        intro = intro && std::strcmp(argv[i], "--no-intro") != 0;
        fonts = fonts && std::strcmp(argv[i], "--no-fonts") != 0;
        cards = cards && std::strcmp(argv[i], "--no-cards") != 0;
        smallIcon = smallIcon || std::strcmp(argv[i], "--small-icon") == 0;
        s_timeline = s_timeline || std::strcmp(argv[i], "--timeline") == 0;
    }
    mark("main");
    TApplication application(argc, argv);
    if (!fonts) // the designed face then falls back through fontconfig's own default
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
    mark("application made");
    if (icon) {
        QIcon windowIcon;
        // The title bar and the task switcher show the small sizes; menus and docks take the
        // installed theme icons.
        for (int size : smallIcon ? std::vector<int> {KELMORA_WINDOW_ICON_SIZES}
                                  : std::vector<int> {KELMORA_ICON_SIZES}) {
            windowIcon.addFile(
                QStringLiteral(":/icons/kelmora-%1.png").arg(size), QSize(size, size));
        }
        application.setWindowIcon(windowIcon);
        mark("window icon set");
    }
    auto mainForm = std::make_unique<TForm1>();
    Form1 = mainForm.get();
    if (!cards) {
        for (int i = 1; i <= 13; ++i) {
            Form1->SpadeCards[i]->SetVisible(false);
            Form1->HeartCards[i]->SetVisible(false);
        }
    }
    FirstPaint firstPaint;
    Form1->installEventFilter(&firstPaint);
    mark("main window made");
    // As the program does, the rules dialog is made when the main window first becomes active.
    std::unique_ptr<TIntroDlg> introDialog;
    if (intro) {
        Form1->OnActivate = [&introDialog, showRules = Form1->OnActivate](QObject *sender) {
            if (!introDialog) {
                introDialog = std::make_unique<TIntroDlg>();
                IntroDlg = introDialog.get();
                mark("rules dialog made");
            }
            showRules(sender);
        };
    }
    Form1->show();
    mark("main window shown");
    const int result = application.exec();
    IntroDlg = nullptr;
    Form1 = nullptr;
    return result;
}
