#pragma once

class QQuickItem;
class QQuickWindow;

namespace Korvid {

/// Where our code asks a window which item has the focus. A window that is being destroyed hides and unparents its
/// items one by one, and what hears of that (visibility, parent, geometry and focus changes) hears it after the window
/// has let go of what holds its focus: asked then, the window reads what it has freed. Every such read goes through
/// here. Belongs to the UI thread.
class WindowFocus {
public:
    /// The window is being destroyed: it has no content item any more.
    static bool IsClosing(const QQuickWindow& window);
    /// The item that has the active focus; none outside a window and none while the window is being destroyed.
    static QQuickItem* ItemOf(const QQuickWindow* window);
};

} // namespace Korvid
