// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Events.h"
#include "platform/TActivation.h"
#include "platform/TDragTarget.h"

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QPushButton;

enum TPosition { poDesigned, poScreenCenter, poDesktopCenter };

// Modal results of a form shown with ShowModal().
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// A top-level window described by designed values. Its client area is a drop target, it fires
// OnActivate when it becomes the application's active form, and it can be shown modally.
class TForm : public QWidget, public TDragTarget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // Shows the form modally and returns its modal result once it closes.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);

    void SetPosition(TPosition position) { m_position = position; }
    // The button that Enter presses wherever the focus is, unless the focused control wants Enter
    // or is a push button itself (Enter presses that one).
    void SetDefaultButton(QPushButton *button);

    TNotifyEvent OnActivate;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void becameActive();
    void runActivateHandler();

    TPosition m_position = poDesigned;
    QPointer<QPushButton> m_defaultButton;
    QEventLoop *m_modalLoop = nullptr;
    int m_modalResult = mrNone;
    bool m_shown = false;
    TActivation m_activation;
};
