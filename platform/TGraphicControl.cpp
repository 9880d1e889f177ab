// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TGraphicControl.h"

#include "platform/TDragManager.h"
#include "platform/TErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

static TMouseButton toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TGraphicControl::TGraphicControl(QWidget *owner)
    : QWidget(owner)
{
    // Windowless: never give the control a native window of its own.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow, false);
    // A new child would otherwise land on top of everything, push buttons included.
    BringToFront();
}

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, width, height);
    if (bounds == geometry())
        return;
    if (Visible())
        m_uncovered += geometry();
    setGeometry(bounds);
}

void TGraphicControl::SetVisible(bool visible)
{
    if (visible == Visible())
        return;
    if (!visible)
        m_uncovered += geometry();
    setVisible(visible);
}

void TGraphicControl::SetParent(QWidget *parent)
{
    if (parent == parentWidget())
        return;
    const bool wasVisible = Visible();
    setParent(parent);
    if (parent)
        BringToFront();
    // QWidget::setParent hides the widget; a windowless control keeps its own visible flag.
    if (wasVisible)
        show();
}

void TGraphicControl::BringToFront()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    for (QObject *sibling : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(sibling);
        if (widget && widget != this && !widget->isWindow()
            && !qobject_cast<TGraphicControl *>(widget)) {
            stackUnder(widget);
            return;
        }
    }
    raise();
}

QRegion TGraphicControl::VisibleRegion() const
{
    QRegion visible = rect();
    const QWidget *parent = parentWidget();
    if (!parent)
        return visible;
    // Qt keeps a parent's children in stacking order, the topmost last.
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto *widget = qobject_cast<const QWidget *>(siblings[i]);
        if (widget && !widget->isWindow() && !widget->isHidden())
            visible -= widget->geometry().translated(-pos());
    }
    return visible;
}

void TGraphicControl::Repaint()
{
    QWidget *parent = parentWidget();
    QRegion area = m_uncovered;
    if (Visible())
        area += geometry();
    m_uncovered = QRegion();
    if (parent && parent->isVisible() && !area.isEmpty())
        parent->repaint(area);
}

void TGraphicControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At a fractional device pixel ratio the control's corner can fall inside a device pixel,
    // while Qt clips it to whole ones; drawing from the whole pixel keeps edges sharp and a
    // control's pixels the same wherever it lies.
    const qreal ratio = devicePixelRatioF();
    const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
    painter.translate(
        (qRound(corner.x()) - corner.x()) / ratio, (qRound(corner.y()) - corner.y()) / ratio);
    m_canvas = &painter;
    TErrorReport::Guard([this] { Paint(); });
    m_canvas = nullptr;
}

void TGraphicControl::pressed(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_dragMode == dmAutomatic)
        TDragManager::Instance().BeginDrag(this, event->globalPosition().toPoint());
    if (OnMouseDown)
        OnMouseDown(this, toMouseButton(event->button()), event->modifiers(), pos.x(), pos.y());
}

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    TErrorReport::Guard([&] { pressed(event); });
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt turns the second press of a quick pair into this event; it is still a press, so a
    // fast second drag is not lost.
    TErrorReport::Guard([&] {
        pressed(event);
        if (event->button() == Qt::LeftButton && OnDblClick)
            OnDblClick(this);
    });
}

void TGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    TErrorReport::Guard([&] {
        const QPoint pos = event->position().toPoint();
        if (OnMouseMove)
            OnMouseMove(this, event->modifiers(), pos.x(), pos.y());
    });
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    TErrorReport::Guard([&] {
        const QPoint pos = event->position().toPoint();
        if (OnMouseUp)
            OnMouseUp(this, toMouseButton(event->button()), event->modifiers(), pos.x(), pos.y());
        if (event->button() == Qt::LeftButton && rect().contains(pos) && OnClick)
            OnClick(this);
    });
}
