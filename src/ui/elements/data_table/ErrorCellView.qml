import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A cell that could not be made: the attention mark and "Error" in white, from the cell's left padding, over the
// background picture, which covers the whole cell and never sizes it.
Item {
    id: root

    required property ErrorCellViewModel cell

    implicitHeight: content.implicitHeight + 10
    clip: true

    AppImage {
        anchors.fill: parent
        source: Icon.LoginBackground
        fillMode: Image.PreserveAspectCrop
    }
    Row {
        id: content

        x: 5
        anchors.verticalCenter: parent.verticalCenter
        spacing: Spacing.Gap8

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: Device.Icon24
            source: Icon.Attention
            color: Theme.Primary_Intensity500
        }
        AppLabel {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            text: root.cell.Message
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.Body2
        }
    }
}
