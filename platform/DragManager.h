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
    // A drag led by the keys: it starts over the source itself, as a press on it does, and
    // goes over whichever control the caller names instead of what lies under the pointer.
    void BeginKeyboardDrag(QWidget *source);
    // Takes a keyboard drag over target at local (target coordinates), asking the target as the
    // pointer entering it would.
    void MoveTarget(QWidget *target, const QPoint &local);
    // Drops a keyboard drag where it is, as a release of the pointer there.
    void DropOnTarget();
    void CancelDrag();
    // Ends a drag from that window at once, calling no handler: the window is being destroyed,
    // and the handlers it bound would run on members already gone.
    void Abandon(QWidget *window);
    bool Dragging() const { return !m_source.isNull(); }
    QWidget *Source() const { return m_source; }
    bool KeyboardDrag() const { return Dragging() && m_keyboard; }
    QWidget *Over() const { return m_over; }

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
    void overTarget(const Target &target, const QPoint &leftAt);
    void drop(const QPoint &globalPos);
    void dropOn(const Target &target);
    void finish();
    bool ask(const Target &target, TDragState state);

    QPointer<QWidget> m_source;
    QPointer<QWidget> m_over;
    QPoint m_overAt; // in m_over's coordinates
    bool m_accepted = false;
    bool m_keyboard = false;
};
