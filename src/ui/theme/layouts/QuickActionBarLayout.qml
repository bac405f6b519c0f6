import QtQuick
import Tambrel.Theme

// A column as wide as the quick action bar. Maximized, it still leaves the page its least width, but is never narrower
// than the minimized bar, which a screen under 476 wide would otherwise make it.
Column {
    property bool isMaximized

    width: isMaximized ? Math.max(Math.min(Device.QuickActionBarMaximizedSize, Device.Size.width - Device.ContentMinSize),
                                  Device.QuickActionBarMinimizedSize)
                       : Device.QuickActionBarMinimizedSize
    spacing: Spacing.Gap6
}
