// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Events.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;
class TDragTarget;

// The in-process drag protocol: a press on an automatic-drag control starts a drag at once; the
// control stays put while the pointer shows whether the target under it accepts; a release over
// an accepting target drops there. Targets are found from the pointer's screen position, not from
// whichever widget Qt delivers the events to.
class TDragManager : public QObject
{
    Q_OBJECT

public:
    static TDragManager &Instance();

    // globalPos: where the pointer was pressed, in screen coordinates.
    void BeginDrag(QWidget *source, const QPoint &globalPos);
    void CancelDrag();
    // Ends a drag from that window at once, calling no handler: the window is being destroyed,
    // and the handlers it bound would run on members already gone.
    void Abandon(QWidget *window);
    bool Dragging() const { return !m_source.isNull(); }
    QWidget *Source() const { return m_source; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target
    {
        QWidget *widget = nullptr;
        QPoint local;
    };

    Target targetAt(const QPoint &globalPos) const;
    void dragTo(const QPoint &globalPos);
    void drop(const QPoint &globalPos);
    void finish();
    bool ask(const Target &target, TDragState state);

    QPointer<QWidget> m_source;
    QPointer<QWidget> m_over;
    bool m_accepted = false;
};
