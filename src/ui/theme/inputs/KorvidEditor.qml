import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// An Editor that keeps the size that it is given, and scrolls to its cursor.
FocusScope {
    id: root

    property alias text: editor.text
    property alias placeholderText: editor.placeholderText
    property alias readOnly: editor.readOnly
    property alias accessibleDescription: editor.accessibleDescription
    // For everything else.
    readonly property alias editor: editor

    Flickable {
        id: view

        anchors.fill: parent
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        FlickFinisher { view: view }

        T.TextArea.flickable: Editor {
            id: editor

            focus: true
            Accessible.name: root.placeholderText
        }
    }
}
