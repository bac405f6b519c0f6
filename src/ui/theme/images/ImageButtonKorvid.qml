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

    // False while the command cannot run: the button is dimmed and no Tab stop, and runs nothing. It stays enabled, so
    // that it keeps its taps from what lies under it.
    readonly property bool canExecute: !command || command.CanExecute

    implicitWidth: imageSize + leftPadding + rightPadding
    implicitHeight: imageSize + topPadding + bottomPadding
    opacity: canExecute ? 1 : 0.5
    focusPolicy: Qt.TabFocus
    // A control writes this whenever its `focusPolicy` changes, before it says so: this binding has the last word.
    activeFocusOnTab: activeFocus || canExecute && (focusPolicy & Qt.TabFocus) !== 0
    Accessible.role: Accessible.Button
    Accessible.name: description
    onClicked: {
        if (canExecute)
            command?.Execute();
    }

    contentItem: AppImage {
        source: root.isActive ? root.source : root.inactiveSource
    }
}
