// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro/U_Intro.h"

#include "ui_U_Intro.h"

#include "platform/Placement.h"

#include <QPlainTextEdit>
#include <QPushButton>

TIntroDlg *IntroDlg = nullptr;

// The rules in paragraphs; the memo shows each paragraph's own line breaks and a blank line after
// it.
static const char *const rulesText[] = {
    //: The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34
    //: Latin letters (fewer wide characters), and the three paragraphs with a blank line after
    //: each must fill no more. Break the lines where they read best; a longer line wraps and
    //: takes one line more.
    QT_TRANSLATE_NOOP("TIntroDlg",
        "Drag each heart card onto a\n"
        "different spade card in such a way\n"
        "that the sum of values of each pair\n"
        "is a perfect square.  (Squares are\n"
        "4,9,16,25, etc. )."),
    //: The rules, second paragraph: the values of the face cards (the ace counts 1).
    QT_TRANSLATE_NOOP("TIntroDlg",
        "Jack has value 11, Queen has\n"
        "value 12, and King has value 13."),
    //: The rules, last paragraph: a light-hearted challenge.
    QT_TRANSLATE_NOOP("TIntroDlg", "How hard can that be?"),
};

// A screen reader reads a dialog's description when the dialog opens; a text box only once it
// has the focus. The memo breaks its lines to fit; spoken, a paragraph is one line.
static QString spokenRules(const QStringList &lines)
{
    QStringList paragraphs(QString {});
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs << QString();
        } else {
            paragraphs.last() = (paragraphs.last() + QLatin1Char(' ') + line).simplified();
        }
    }
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs.join(QLatin1Char('\n'));
}

TIntroDlg::TIntroDlg(QWidget *parent)
    : TForm(parent)
    , m_ui(std::make_unique<Ui::TIntroDlg>())
{
    m_ui->setupUi(this);
    OKBtn = m_ui->OKBtn;
    Panel1 = m_ui->Panel1;
    Memo1 = m_ui->Memo1;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetPosition(poScreenCenter);

    QStringList lines;
    for (const char *paragraph : rulesText)
        lines << tr(paragraph).split(QLatin1Char('\n')) << QString();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    //: Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S
    //: are the names of keys on the keyboard; S is the letter key, whatever the language.
    const QString keys = tr("Keys: the arrow keys move over the cards; Space or Enter picks up a "
                            "heart and drops it; Backspace puts it back in the fan; Escape changes "
                            "your mind; Tab goes to the Hint button; F1 shows these rules again; S "
                            "tells how the game stands.");
    // Read to a screen reader only: the memo keeps its lines as they are.
    setAccessibleDescription(spokenRules(lines) + QLatin1Char('\n') + keys);

    QPalette yellow = Panel1->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    yellow.setColor(QPalette::Base, Qt::yellow);
    Panel1->setPalette(yellow);
    Panel1->setAutoFillBackground(true);
    Memo1->setPalette(yellow);

    QFont memoFont(QStringLiteral("MS Sans Serif"));
    memoFont.setStyleHint(QFont::SansSerif);
    memoFont.setPixelSize(16);
    memoFont.setBold(true);
    Memo1->setFont(memoFont);

    ScaleToScreen(this, 96);
    setFixedSize(size());

    SetDefaultButton(OKBtn);
    connect(OKBtn, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

TIntroDlg::~TIntroDlg() = default;

void TIntroDlg::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    OKBtn->setFocus(Qt::ActiveWindowFocusReason);
}
