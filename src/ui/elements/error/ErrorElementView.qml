import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// An element that could not be built, in white over the background picture: an attention mark with the title, what
// went wrong in general, the error's own message and a button that sends a report with the error's details.
Item {
    id: root

    required property ErrorElementViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: content.implicitHeight + 32
    clip: true

    // Covers the card, padding included, and never sizes it.
    AppImage {
        anchors.fill: parent
        source: Icon.LoginBackground
        fillMode: Image.PreserveAspectCrop
    }

    Column {
        id: content

        x: 16
        y: 16
        width: root.width - 32
        spacing: 0

        Row {
            width: parent.width

            AppIcon {
                id: mark

                objectName: "errorIcon"
                anchors.verticalCenter: parent.verticalCenter
                size: Device.Icon24
                source: Icon.Attention
                color: Theme.Primary_Intensity500
            }
            Item {
                width: 8
                height: 1
            }
            FullTextLabel {
                objectName: "errorTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - mark.width - 8
                text: root.viewModel.Title
                color: Theme.General_IntensityWhite
                font.pixelSize: Device.Body2
                Accessible.role: Accessible.Heading
            }
        }
        FullTextLabel {
            objectName: "errorDescription"
            width: parent.width
            topPadding: Spacing.Gap16
            text: root.viewModel.Description
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.Body1
        }
        FullTextLabel {
            objectName: "errorMessage"
            width: parent.width
            topPadding: Spacing.Gap8
            visible: text !== ""
            text: root.viewModel.ErrorMessage
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.Caption
        }
        FullTextLabel {
            objectName: "callstack"
            width: parent.width
            topPadding: Spacing.Gap8
            visible: root.viewModel.IsCallStackVisible
            text: root.viewModel.Callstack
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.MicroLabel
        }
        Item {
            width: 1
            height: 8
        }
        SendReportButton {
            cornerRadius: 6
            captionFontSize: Device.SmallText
            error: root.viewModel.ErrorDict
        }
    }
}
