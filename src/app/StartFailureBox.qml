import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tambrel.App
import Tambrel.Theme

// Shown before the client's window and its theme exist, so in the plain controls and the desktop's palette. The
// message is the start failure's, as the standard error output has it, and the title the application's name.
Window {
    id: root

    required property string message
    signal closed

    flags: Qt.Dialog
    visible: true
    width: 420
    height: content.implicitHeight + 2 * Spacing.Gap20
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: palette.window
    onClosing: root.closed()

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Spacing.Gap20
        spacing: Spacing.Gap16

        Label {
            objectName: "message"
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            objectName: "close"
            text: qsTr("OK")
            focus: true
            Layout.alignment: Qt.AlignRight
            onClicked: root.close()
            Keys.onReturnPressed: root.close()
            Keys.onEnterPressed: root.close()
        }
    }
}
