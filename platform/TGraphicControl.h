// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Events.h"
#include "platform/TDragSource.h"
#include "platform/TDragTarget.h"

#include <QRegion>
#include <QWidget>

class QPainter;

// A windowless child control: it has no native window, paints onto its parent, and always lies
// beneath the parent's windowed controls (push buttons, status bars). Subclasses draw in Paint().
class TGraphicControl : public QWidget, public TDragSource, public TDragTarget
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *owner);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible);
    void SetParent(QWidget *parent);

    // Raises the control above its windowless siblings, never above the windowed ones.
    void BringToFront();
    // The part of the control that shows, in its own coordinates: its area less that of the
    // visible siblings stacked above it.
    QRegion VisibleRegion() const;

    // Paints the control, and whatever it uncovered since it was last painted, right now,
    // without running the event loop.
    void Repaint();

    TDragMode DragMode() const { return m_dragMode; }
    void SetDragMode(TDragMode mode) { m_dragMode = mode; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    // The drawing surface; valid only while Paint() runs.
    QPainter *Canvas() const { return m_canvas; }
    virtual void Paint() { }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pressed(QMouseEvent *event);

    QPainter *m_canvas = nullptr;
    QRegion m_uncovered;
    TDragMode m_dragMode = dmManual;
};
