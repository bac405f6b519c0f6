import QtQuick
import Tambrel.Elements

// One row of the inline table: the caption in the left third, the value right-aligned in the other two thirds, both
// centred against each other and cut at the row's line limit.
Item {
    id: root

    required property PropertyViewModel viewModel
    required property int captionSize
    required property int valueSize
    readonly property real captionWidth: (width - 6) * 0.33

    implicitHeight: Math.max(caption.height, value.height) + 12

    PropertyCaptionLabel {
        id: caption

        row: root.viewModel
        width: root.captionWidth
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: root.captionSize
        maximumLineCount: root.viewModel?.MaxLines ?? 1
    }
    PropertyValueLabel {
        id: value

        row: root.viewModel
        x: root.captionWidth + 6
        width: root.width - x
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        font.pixelSize: root.valueSize
    }
}
