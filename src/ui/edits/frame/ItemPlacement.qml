import QtQuick
import Tambrel.Edits

// Places an item that an edit's view declared inside a holder of a frame's tree. The tree holds it without owning it;
// a tree that goes restores nothing, since the next one places the item anew.
QtObject {
    id: root

    property Item item
    property Item holder
    property real x
    property real y
    // Negative leaves the item its own width.
    property real width: -1
    // Left to the item unless `controlsVisibility`.
    property bool controlsVisibility
    property bool shown: true

    readonly property list<QtObject> bindings: [
        Binding {
            target: root.item
            property: "parent"
            value: root.holder
            restoreMode: Binding.RestoreNone
        },
        Binding {
            target: root.item
            property: "x"
            value: root.x
            restoreMode: Binding.RestoreNone
        },
        Binding {
            target: root.item
            property: "y"
            value: root.y
            restoreMode: Binding.RestoreNone
        },
        Binding {
            target: root.item
            property: "width"
            value: root.width
            when: root.width >= 0
            restoreMode: Binding.RestoreNone
        },
        Binding {
            target: root.item
            property: "visible"
            value: root.shown
            when: root.controlsVisibility
            restoreMode: Binding.RestoreNone
        }
    ]
}
