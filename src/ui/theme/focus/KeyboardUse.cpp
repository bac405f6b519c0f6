/*
 * An event filter on the application turns key, shortcut and pointer events into one flag for each
 * window, and attached objects carry that flag to QML. An attached object looks up the flag's
 * holder through Of whenever its item changes windows, and relays the holder's change signal from
 * then on.
 */
#include "ui/theme/focus/KeyboardUse.h"

#include "ui/theme/focus/WindowFocus.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Korvid {

KeyboardUse::KeyboardUse(QQuickWindow& window) : QObject(&window), window_(window) {
    // On the application rather than the window: a key that triggers a shortcut never reaches the window.
    qApp->installEventFilter(this);
}

KeyboardUse& KeyboardUse::Of(QQuickWindow& window) {
    // The window's child list serves as the lookup, so the object goes with its window and no
    // entry is left behind.
    if (auto* const use = window.findChild<KeyboardUse*>(QString(), Qt::FindDirectChildrenOnly))
        return *use;
    return *new KeyboardUse(window);
}

KeyboardUseAttached* KeyboardUse::qmlAttachedProperties(QObject* item) {
    return new KeyboardUseAttached(item);
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // The filter sees the events of every object in the application, so only a press sent to
        // this window itself counts.
        if (watched == &window_ && !IsTyping(*event))
            Set(true);
        break;
    case QEvent::Shortcut:
        // A shortcut event is sent to the object that owns the shortcut, so the focus window tells
        // whose it is.
        if (QGuiApplication::focusWindow() == &window_)
            Set(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        if (watched == &window_)
            Set(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardUse::IsTyping(const QEvent& event) const {
    const QQuickItem* const focused = WindowFocus::ItemOf(&window_);
    if (!focused || !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit")))
        return false;
    // The cast holds because eventFilter asks this for KeyPress alone.
    const auto& key = static_cast<const QKeyEvent&>(event);
    // These carry no printable text, so the test below would take them for commands.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return true;
    // Ctrl+A in a field is a command, while Shift+A types a letter. Tab and Enter carry control
    // characters, which do not print, so they count as key use.
    const bool isCommand = key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    return !isCommand && !key.text().isEmpty() && key.text().at(0).isPrint();
}

void KeyboardUse::Set(bool isOn) {
    thread_.Check();
    if (isOn == isOn_)
        return;
    isOn_ = isOn;
    Q_EMIT isOnChanged();
}

KeyboardUseAttached::KeyboardUseAttached(QObject* item) : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    if (item_)
        connect(item_, &QQuickItem::windowChanged, this, &KeyboardUseAttached::Follow);
    Follow();
}

void KeyboardUseAttached::Follow() {
    const bool wasOn = IsOn();
    disconnect(watch_);
    use_ = item_ && item_->window() ? &KeyboardUse::Of(*item_->window()) : nullptr;
    if (use_)
        watch_ = connect(use_, &KeyboardUse::isOnChanged, this, &KeyboardUseAttached::isOnChanged);
    // A move between windows can change the value without either window signalling, so the values
    // before and after are compared.
    if (IsOn() != wasOn)
        Q_EMIT isOnChanged();
}

} // namespace Korvid
