/*
 * Reads the focus item only once the window is known to exist and to still have its content item.
 */
#include "ui/theme/focus/WindowFocus.h"

#include <QQuickWindow>

namespace Korvid {

bool WindowFocus::IsClosing(const QQuickWindow& window) {
    return !window.contentItem();
}

QQuickItem* WindowFocus::ItemOf(const QQuickWindow* window) {
    return window && !IsClosing(*window) ? window->activeFocusItem() : nullptr;
}

} // namespace Korvid
