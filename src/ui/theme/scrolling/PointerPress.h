#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QPointer>

#include <qqml.h>

class QQuickItem;
class QQuickWindow;

namespace Korvid {

/// `PointerPress.onPressed` of an item: a mouse button, a finger or a pen came down within its bounds, whatever lies
/// over it there. It is told as the window receives the press, before any item or handler takes it, so that what
/// reacts to it sees the window as the user saw it when pressing. Belongs to the UI thread.
class PointerPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::PointerPress)

public:
    explicit PointerPress(QObject* item);
    static PointerPress* qmlAttachedProperties(QObject* item) { return new PointerPress(item); }

Q_SIGNALS:
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QQuickWindow* window);
    bool IsWithin(QPointF scenePosition) const;

    const QPointer<QQuickItem> item_;
    QPointer<QQuickWindow> window_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
