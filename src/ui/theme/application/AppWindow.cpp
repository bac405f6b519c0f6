#include "ui/theme/application/AppWindow.h"

#include "ui/theme/focus/WindowFocus.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Korvid {

bool AppWindow::IsBackKey(const QKeyEvent& event) {
    // The keypad's arrows carry a modifier of their own.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Left:
        return modifiers == Qt::AltModifier;
    default:
        return false;
    }
}

void AppWindow::keyPressEvent(QKeyEvent* event) {
    thread_.Check();
    // Alt+Left and the Back key mean nothing but back, yet an item that takes the arrows, as a strip of tabs does,
    // would take Alt+Left as Left: they go back before any item sees them. Escape also closes what is open or ends an
    // edit, so the items have it first.
    if (IsBackKey(*event) && event->key() != Qt::Key_Escape) {
        event->accept();
        if (!event->isAutoRepeat())
            RequestBack();
        return;
    }
    // Without an item that has the focus the event is never offered, and is left as it came.
    const bool offered = WindowFocus::ItemOf(this) != nullptr;
    QQuickWindow::keyPressEvent(event);
    // A held key would go back page after page.
    if ((!offered || !event->isAccepted()) && IsBackKey(*event) && !event->isAutoRepeat()) {
        event->accept();
        RequestBack();
    }
}

bool AppWindow::event(QEvent* event) {
    thread_.Check();
    // Items hear of the mouse only here, after the virtual press handler: what none of them took is left unaccepted.
    const bool isBackButton =
        event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton;
    const bool handled = QQuickWindow::event(event);
    if (isBackButton && !event->isAccepted()) {
        event->accept();
        RequestBack();
        return true;
    }
    return handled;
}

void AppWindow::RequestBack() {
    // Once the event is over: going back destroys the page that the event is still being delivered to.
    QMetaObject::invokeMethod(this, &AppWindow::backRequested, Qt::QueuedConnection);
}

} // namespace Korvid
