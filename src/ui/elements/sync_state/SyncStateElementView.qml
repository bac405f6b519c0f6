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

    // The icon keeps its room without a picture, so that headings line up.
    Row {
        width: root.width

        AppIcon {
            id: headingIcon

            objectName: "heading.icon"
            y: 2
            size: Device.Icon16
            source: root.viewModel.Heading.Icon
            color: Theme.Neutral_Intensity600
        }
        Item {
            width: Spacing.Gap4
            height: 1
        }
        FullTextLabel {
            objectName: "heading.caption"
            width: root.width - headingIcon.width - Spacing.Gap4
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
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        objectName: "error"
        width: root.width
        height: errorBox.height + Spacing.Gap16
        visible: root.viewModel.NotificationViewModel !== null

        ViewHost {
            id: errorBox

            width: parent.width
            viewModel: root.viewModel.NotificationViewModel
            viewTemplate: SyncStateErrorBox {}
        }
    }
    Rectangle {
        x: -Spacing.Gap16
        width: root.width + 2 * Spacing.Gap16
        height: 1
        color: Theme.Neutral_Intensity300
    }
    // Centred over the card's padding below it as well, between the rule and the card's edge.
    Row {
        id: footer

        readonly property int centreOffset: Spacing.Gap16 / 2

        objectName: "footer"
        height: 42

        AppIcon {
            objectName: "syncState.icon"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: footer.centreOffset
            size: Device.Icon16
            source: root.viewModel.SyncState?.Icon ?? ""
            color: Theme.Accent2_Intensity400
        }
        Item {
            width: Spacing.Gap16
            height: 1
        }
        AppLabel {
            objectName: "syncState.caption"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: footer.centreOffset
            text: root.viewModel.SyncState?.Caption.Text ?? ""
            color: Theme.Accent2_Intensity400
            font.pixelSize: Device.SmallText
            verticalAlignment: Text.AlignVCenter
        }
        // The caption's margin and the time's.
        Item {
            width: Spacing.Gap32
            height: 1
        }
        AppIcon {
            objectName: "syncTimestamp.icon"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: footer.centreOffset
            size: Device.Icon16
            source: root.viewModel.SyncTimestamp.Icon
            color: Theme.Neutral_Intensity700
        }
        Item {
            width: Spacing.Gap5
            height: 1
        }
        AppLabel {
            objectName: "syncTimestamp.caption"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: footer.centreOffset
            width: Math.min(implicitWidth, Math.max(0, root.width - x - Spacing.Gap16))
            text: root.viewModel.SyncTimestamp.Caption.Text
            color: Theme.Neutral_Intensity700
            font.pixelSize: Device.SmallText
            verticalAlignment: Text.AlignVCenter
        }
    }
}
