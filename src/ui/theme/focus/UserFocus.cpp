#include "ui/theme/focus/UserFocus.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace Korvid {

UserFocus::UserFocus(QObject* item) : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    if (!item_)
        return;
    isFocused_ = item_->hasActiveFocus();
    connect(item_, &QQuickItem::activeFocusChanged, this, &UserFocus::OnActiveFocusChanged);
}

bool UserFocus::IsAway(const QQuickWindow& window) {
    // The window hears that it lost the keyboard after the application has a new focus window, which is null while
    // another application has it.
    return QGuiApplication::focusWindow() != &window;
}

void UserFocus::OnActiveFocusChanged() {
    thread_.Check();
    if (item_->hasActiveFocus())
        return Set(true);
    const QQuickWindow* const window = item_->window();
    if (!isFocused_ || !window || !IsAway(*window))
        return Set(false);
    // Kept until the window returns, when Qt Quick has given the focus back to whoever holds it then.
    if (!returns_) {
        returns_ = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &UserFocus::OnReturn);
        moves_ = connect(item_, &QQuickItem::windowChanged, this, &UserFocus::OnReturn);
    }
}

void UserFocus::OnReturn() {
    thread_.Check();
    const QQuickWindow* const window = item_->window();
    if (window && IsAway(*window) && !item_->hasActiveFocus())
        return;
    Set(item_->hasActiveFocus());
}

void UserFocus::Set(bool isFocused) {
    disconnect(std::exchange(returns_, {}));
    disconnect(std::exchange(moves_, {}));
    if (isFocused_ == isFocused)
        return;
    isFocused_ = isFocused;
    Q_EMIT isFocusedChanged();
}

} // namespace Korvid
