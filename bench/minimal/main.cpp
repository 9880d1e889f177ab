// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(901, 498);
    auto *button = new QPushButton(QStringLiteral("Hint"), &window);
    button->setGeometry(516, 150, 74, 25);
    window.setStatusBar(new QStatusBar(&window));
    // A centred credit line, as Kelmora's status bar has: the start-up watcher looks there.
    auto *credit = new QLabel(
        QStringLiteral("Minimal 1.0.0 · pair each heart with a spade into a perfect square"));
    credit->setAlignment(Qt::AlignCenter);
    window.statusBar()->addWidget(credit, 1);
    window.show();
    return application.exec();
}
