// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cards/UCardComponentV2.h"

#include "cards/TCardAccessible.h"

#include "platform/CheckedArray.h"
#include "platform/FocusRing.h"
#include "platform/TBitmap.h"

#include <QAccessible>
#include <QPainter>
#include <QtMath>

namespace {

// The pixels outside a picture's rounded corners are all of the colour of its corner pixel. They
// are left out, so the board or the card beneath shows there instead of a speck of that colour.
QImage withoutCorners(QImage picture)
{
    // An unshared opaque picture converts in place.
    QImage image = std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb outside = image.pixel(0, 0);
    // The corners are rounded to 3.5 card pixels; nothing outside them lies farther in.
    const int reach = qMin(qCeil(4 * image.devicePixelRatio()), image.height() / 2);
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (int row = 0; row < reach; ++row) {
        for (const int y : {row, bottom - row}) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            // The outside of a rounded corner is a staircase: each row's run starts at the edge.
            for (int x = 0; x < reach && line[x] == outside; ++x)
                line[x] = 0;
            for (int x = right; x > right - reach && line[x] == outside; --x)
                line[x] = 0;
        }
    }
    return image;
}

} // namespace

TCard::TCard(QWidget *owner)
    : TGraphicControl(owner)
    , m_value(1)
    , m_suit(Hearts)
    , m_showDeck(false)
    , m_deckType(Standard1)
{
    TCardAccessible::Install();
    resize(CardWidth, CardHeight);
    SetDragMode(dmManual);
    OnPaint = nullptr;
}

TCard::~TCard() = default;

void TCard::SetValue(int value)
{
    const quint8 v = CheckedNarrow<quint8>(value);
    m_value = v < 1 ? 1 : (v > 13 ? 13 : v);
    pictureChanged();
}

void TCard::SetSuit(TCardSuit suit)
{
    m_suit = suit;
    pictureChanged();
}

void TCard::SetShowDeck(bool showDeck)
{
    m_showDeck = showDeck;
    pictureChanged();
}

void TCard::SetDeckType(TDecks deckType)
{
    m_deckType = deckType;
    pictureChanged();
}

void TCard::pictureChanged()
{
    Repaint();
    // A screen reader speaks the card's name, which follows its picture.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TCard::SetCard(int value, TCardSuit suit)
{
    if (value >= 1 && value <= 13)
        SetValue(value);
    if (suit <= Hearts)
        SetSuit(suit);
}

QString TCard::PictureName() const
{
    static const char *const deckNames[] = {"STD1", "STD2", "FISHES1", "FISHES2", "BEACH",
        "LEAVES1", "LEAVES2", "ROBOT", "ROSES", "SHELL", "CASTLE", "HAND"};
    static const char suitLetters[] = {'S', 'D', 'C', 'H'};
    if (m_showDeck)
        return m_deckType <= Hand ? QString::fromLatin1(deckNames[m_deckType]) : QString();
    const char letter = m_suit <= Hearts ? suitLetters[m_suit] : '?';
    return QLatin1Char(letter) + QString::number(m_value);
}

void TCard::SetLifted(bool lifted)
{
    if (lifted == m_lifted)
        return;
    m_lifted = lifted;
    update();
}

void TCard::Paint()
{
    if (!Visible())
        return;
    const qreal ratio = Canvas()->device()->devicePixelRatioF();
    TBitmap bitmap;
    bitmap.LoadFromResourceName(PictureName(), ratio, &TCardSize::AtScale);
    TBitmap::Draw(*Canvas(), withoutCorners(bitmap.TakeImage()), TCardSize::AtScale(ratio));
    // Only a card that holds the keyboard focus (never one the mouse plays with) shows a ring,
    // and only one the keys carry is lifted.
    if (hasFocus() || m_lifted) {
        const QPainterPath shape = shownShape();
        if (m_lifted) {
            // Amber, apart from the focus ring's colour and from the red and black of the pips.
            const QColor amber(0xe6, 0x61, 0x00);
            QColor tint = amber;
            tint.setAlpha(70);
            Canvas()->fillPath(shape, tint);
            PaintBand(*Canvas(), shape, amber, 7);
        }
        if (hasFocus())
            PaintFocusRing(*Canvas(), shape, palette());
    }
    if (OnPaint)
        OnPaint(this);
}

QPainterPath TCard::shownShape()
{
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 4, 4);
    const QRegion visible = VisibleRegion();
    // A card moved on or off this one repaints only what it covered, and the ring along the
    // old edge of what shows would stay: the whole card is drawn again.
    if (visible != m_ringedRegion) {
        if (!m_ringedRegion.isEmpty())
            update();
        m_ringedRegion = visible;
    }
    if (visible == QRegion(rect()))
        return card;
    QPainterPath shown;
    shown.addRegion(visible);
    return card.intersected(shown);
}

void TCard::paintEvent(QPaintEvent *event)
{
    TGraphicControl::paintEvent(event);
    // A card keeps the size of its pictures, whatever size it was given meanwhile.
    if (width() != CardWidth || height() != CardHeight)
        SetBounds(Left(), Top(), CardWidth, CardHeight);
}
