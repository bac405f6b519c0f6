#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QPointer>

#include <qqml.h>

class QQuickItem;
class QQuickWindow;

namespace Korvid {

class KeyboardUseAttached;

/// Whether the user of a window works with the keys now: a key that moves or acts (Tab, an arrow, Enter, Space, a
/// shortcut) turns it on, a press of a mouse, a finger or a pen turns it off, and text typed into an input leaves it
/// as it is. One per window, its child; every focus ring shows by it, and so does the focus reason that the
/// `FocusKeeper` gives. Belongs to the UI thread.
///
/// In QML, `KeyboardUse.isOn` on any item tells it for the item's window.
class KeyboardUse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::KeyboardUseAttached)

public:
    /// The window's own, made at the first call.
    static KeyboardUse& Of(QQuickWindow& window);
    static KeyboardUseAttached* qmlAttachedProperties(QObject* item);

    bool IsOn() const { return isOn_; }

Q_SIGNALS:
    void isOnChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardUse(QQuickWindow& window);
    void Set(bool isOn);
    /// A key that only edits the text of the input that has the focus.
    bool IsTyping(const QEvent& event) const;

    QQuickWindow& window_;
    bool isOn_ = false;
    const ThreadAffinity thread_;
};

/// `KeyboardUse.isOn` of an item: its window's, false while it has none.
class KeyboardUseAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_PROPERTY(bool, isOn, IsOn, NOTIFY isOnChanged)

public:
    explicit KeyboardUseAttached(QObject* item);

    bool IsOn() const { return use_ && use_->IsOn(); }

Q_SIGNALS:
    void isOnChanged();

private:
    void Follow();

    const QPointer<QQuickItem> item_;
    QPointer<KeyboardUse> use_;
    QMetaObject::Connection watch_;
};

} // namespace Korvid
