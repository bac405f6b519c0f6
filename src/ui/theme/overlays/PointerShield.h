#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

class QQuickItem;
class QQuickWindow;

namespace Korvid {

/// Keeps whatever lies beneath a barrier from the pointer handlers there, for the part of the window that the barrier
/// covers. The window hands a press on to the pointer handlers beneath the item that takes it, and one that a handler
/// above has taken, as a row's tap, goes on to every item and handler beneath, past the barrier, so that an edit's
/// frame beneath a page would take the row's tap too. So, as the window receives a press or a touch that lands
/// on a barrier, every item beneath it there that holds pointer handlers contains no point until the event has gone
/// its way, and the window passes those handlers by. The barrier's own ancestors are left alone, and so are the focus,
/// the Tab order and what a screen reader sees. A child of its barrier: both barriers have one, `InputBarrier` and
/// `InputBlockerArea`. Belongs to the UI thread.
class PointerShield : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit PointerShield(QQuickItem* barrier = nullptr);
    ~PointerShield() override;

    void classBegin() override {}
    void componentComplete() override;

private:
    class Masks;
    class Watcher;

    void Watch(QQuickWindow* window);

    QPointer<QQuickItem> barrier_;
    QPointer<Watcher> watcher_;
};

} // namespace Korvid
