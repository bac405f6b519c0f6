import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// An element that could not be built: an attention mark, what went wrong in general and the error's own message.
Item {
    id: root

    required property ErrorElementViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: texts.implicitHeight + 32

    AppIcon {
        id: mark

        objectName: "errorIcon"
        x: 16
        y: 16
        size: Device.Icon24
        source: Icon.Attention
        color: Theme.Danger_Intensity500
    }

    Column {
        id: texts

        x: mark.x + Device.Icon24.width + 12
        y: 16
        width: root.width - x - 16
        spacing: 4

        FullTextLabel {
            objectName: "errorTitle"
            width: parent.width
            text: root.viewModel.Title
            color: Theme.Neutral_Intensity900
            font.family: Fonts.Bold
            font.pixelSize: Device.Body1
        }
        FullTextLabel {
            objectName: "errorDescription"
            width: parent.width
            text: root.viewModel.Description
            color: Theme.Neutral_Intensity700
            font.pixelSize: Device.Caption
        }
        FullTextLabel {
            objectName: "errorMessage"
            width: parent.width
            visible: text !== ""
            text: root.viewModel.ErrorMessage
            color: Theme.Danger_Intensity600
            font.pixelSize: Device.SmallText
        }
    }
}
