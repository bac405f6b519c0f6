import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A dimmed window with a white message in its middle.
PopupView {
    id: root

    required property ContentBlocker viewModel

    objectName: "contentBlocker.popup"
    popup: viewModel
    Accessible.name: viewModel.Text

    FullTextLabel {
        objectName: "contentBlocker.text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        horizontalAlignment: Text.AlignHCenter
        text: root.viewModel.Text
        color: "white"
    }
}
