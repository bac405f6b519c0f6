import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A hint in place of results, centred in the tab.
Item {
    id: root

    required property SearchHintElementViewModel viewModel

    objectName: "searchHint"
    implicitHeight: text.implicitHeight + 32

    FullTextLabel {
        id: text

        objectName: "description"
        anchors.centerIn: parent
        width: root.width - 32
        horizontalAlignment: Text.AlignHCenter
        color: Theme.Neutral_Intensity700
        font.pixelSize: Device.Body1
        text: root.viewModel.Description
    }
}
