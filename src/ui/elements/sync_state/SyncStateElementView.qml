import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The heading with its icon, two lines of text, the box that says why a transfer failed, a rule across the card and
// the footer with the state of the changes and their time.
Column {
    id: root

    required property SyncStateElementViewModel viewModel

    objectName: viewModel.Id

    Row {
        spacing: Spacing.Gap4

        AppIcon {
            objectName: "heading.icon"
            y: 2
            size: Device.Icon16
            visible: root.viewModel.Heading.Icon !== ""
            source: root.viewModel.Heading.Icon
            color: Theme.Neutral_Intensity600
        }
        AppLabel {
            objectName: "heading.caption"
            text: root.viewModel.Heading.Caption.Text
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.Body1
        }
    }
    AppLabel {
        objectName: "description"
        width: root.width
        bottomPadding: Spacing.Gap16
        text: root.viewModel.Description
        color: Theme.Neutral_Intensity900
        font.pixelSize: Device.Body1
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        width: root.width
        height: error.visible ? error.height + 16 : 0
        visible: root.viewModel.NotificationViewModel !== null

        ViewHost {
            id: error

            objectName: "error"
            width: parent.width
            viewModel: root.viewModel.NotificationViewModel
        }
    }
    Rectangle {
        x: -16
        width: root.width + 32
        height: 1
        color: Theme.Neutral_Intensity300
    }
    Row {
        objectName: "footer"
        height: 42
        spacing: 0

        AppIcon {
            objectName: "syncState.icon"
            anchors.verticalCenter: parent.verticalCenter
            size: Device.Icon16
            visible: root.viewModel.SyncStateIcon !== ""
            source: root.viewModel.SyncStateIcon
            color: Theme.Accent2_Intensity400
        }
        AppLabel {
            objectName: "syncState.caption"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Spacing.Gap4
            rightPadding: Spacing.Gap16
            text: root.viewModel.SyncStateCaption
            color: Theme.Accent2_Intensity400
            font.pixelSize: Device.SmallText
        }
        AppIcon {
            objectName: "syncTimestamp.icon"
            anchors.verticalCenter: parent.verticalCenter
            size: Device.Icon16
            visible: root.viewModel.SyncTimestamp.Icon !== ""
            source: root.viewModel.SyncTimestamp.Icon
            color: Theme.Neutral_Intensity700
        }
        AppLabel {
            objectName: "syncTimestamp.caption"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Spacing.Gap5
            text: root.viewModel.SyncTimestamp.Caption.Text
            color: Theme.Neutral_Intensity700
            font.pixelSize: Device.SmallText
        }
    }
}
