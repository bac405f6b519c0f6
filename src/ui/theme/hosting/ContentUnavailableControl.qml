import QtQuick
import Tambrel.Theme

// Shows `defaultContent` in place of its content while that is unavailable. The content keeps its state meanwhile.
Item {
    id: root

    default property Item content
    property Item defaultContent
    // Anything: false, 0, an empty text, null and undefined mean unavailable.
    property var contentAvailable: true
    readonly property Item shown: contentAvailable ? content : defaultContent

    implicitWidth: shown?.implicitWidth ?? 0
    implicitHeight: shown?.implicitHeight ?? 0
    children: shown ? [shown] : []

    readonly property list<Binding> sizing: [
        Binding { target: root.shown; property: "width"; value: root.width; restoreMode: Binding.RestoreNone },
        Binding { target: root.shown; property: "height"; value: root.height; restoreMode: Binding.RestoreNone }
    ]
}
