#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QPointer>

#include <qqml.h>

class QQuickItem;
class QQuickWindow;

namespace Korvid {

/// `UserFocus.isFocused` of an input: whether its user is in it. That is the input's active focus, except while its
/// window is in the background: Qt Quick takes the active focus from every item of a window that another one has the
/// keyboard from, and gives it back as the window returns, and a user who comes back is still in the field they left.
/// An input that lost its focus to another item meanwhile is left as the window returns. What an input does as its
/// user leaves it (end the edit, commit, format its value) follows `UserFocus.onIsFocusedChanged`, never
/// `activeFocus`. Belongs to the UI thread.
class UserFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::UserFocus)
    VIEW_PROPERTY(bool, isFocused, IsFocused, NOTIFY isFocusedChanged)

public:
    explicit UserFocus(QObject* item);
    static UserFocus* qmlAttachedProperties(QObject* item) { return new UserFocus(item); }

    /// Whether the window's items are without the active focus only because another window has the keyboard.
    static bool IsAway(const QQuickWindow& window);

    bool IsFocused() const { return isFocused_; }

Q_SIGNALS:
    void isFocusedChanged();

private:
    void OnActiveFocusChanged();
    /// The window that the input was left in has the keyboard again, or the input is in another window now.
    void OnReturn();
    void Set(bool isFocused);

    const QPointer<QQuickItem> item_;
    bool isFocused_ = false;
    QMetaObject::Connection returns_;
    QMetaObject::Connection moves_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
