// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TForm.h"

#include <memory>

class QFrame;
class QPlainTextEdit;
class QPushButton;
namespace Ui {
class TIntroDlg;
}

// The rules of the puzzle, shown once when the program starts.
class TIntroDlg : public TForm
{
    Q_OBJECT

public:
    explicit TIntroDlg(QWidget *parent = nullptr);
    ~TIntroDlg() override;

    QPushButton *OKBtn;
    QFrame *Panel1;
    QPlainTextEdit *Memo1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TIntroDlg> m_ui;
};

extern TIntroDlg *IntroDlg;
