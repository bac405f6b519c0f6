import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// A thin scroll bar over the content, which widens under the pointer.
T.ScrollBar {
    id: root

    // A value of ScrollBarVisibility.
    property int visibility: ScrollBarVisibility.Default
    readonly property bool isWide: hovered || pressed

    implicitWidth: 12
    implicitHeight: 12
    padding: Spacing.Gap2
    leftPadding: vertical && !isWide ? Spacing.Gap6 : Spacing.Gap2
    topPadding: horizontal && !isWide ? Spacing.Gap6 : Spacing.Gap2
    minimumSize: Math.min(1, 32 / Math.max(1, vertical ? height : width))
    hoverEnabled: true
    // A finger at the edge drags the content, not the bar.
    interactive: Device.IsDesktop
    visible: visibility === ScrollBarVisibility.Always || (visibility === ScrollBarVisibility.Default && size < 1)

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: root.pressed ? Theme.Neutral_Intensity700 : Theme.Neutral_Intensity600
        opacity: root.isWide || root.active ? 0.9 : 0.5

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
