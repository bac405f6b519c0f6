import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// A button that is only an image, one of two. It is dimmed while its command cannot run.
T.AbstractButton {
    id: root

    property string source
    property string inactiveSource
    property bool isActive: true
    property real imageSize
    property ICommand command
    // What a screen reader says for the image, translated.
    property string description

    implicitWidth: imageSize + leftPadding + rightPadding
    implicitHeight: imageSize + topPadding + bottomPadding
    enabled: !command || command.CanExecute
    opacity: enabled ? 1 : 0.5
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: description
    onClicked: command?.Execute()

    contentItem: AppImage {
        source: root.isActive ? root.source : root.inactiveSource
    }
}
