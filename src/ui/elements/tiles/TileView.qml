import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// One attachment's card: its thumbnail with the file type over it, which opens the viewer, as Enter or Space on the
// card do; the transfer icon and the caption with the menu button; and the tag.
DocumentCardView {
    id: root

    required property TileViewModel viewModel

    objectName: viewModel.Id
    implicitWidth: 150
    implicitHeight: 109 + captionRow.height + (tag.visible ? 8 + tag.height : 0) + 10
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: viewModel.Caption
    Accessible.onPressAction: viewModel.OpenViewerCommand.Execute(null)
    Keys.onReturnPressed: viewModel.OpenViewerCommand.Execute(null)
    Keys.onEnterPressed: viewModel.OpenViewerCommand.Execute(null)
    Keys.onSpacePressed: viewModel.OpenViewerCommand.Execute(null)

    FocusRing {
        objectName: "focusRing"
        anchors.margins: -Spacing.Gap3
        radius: 9
        item: root
        z: 1
    }

    ImagePreview {
        objectName: "thumbnail"
        width: root.width
        height: 109
        source: root.viewModel.Thumbnail

        TapHandler { onTapped: root.viewModel.OpenViewerCommand.Execute(null) }
    }

    // Light in both themes, as the thumbnail under it may be.
    Rectangle {
        x: 8
        y: 10
        width: type.implicitWidth + 16
        height: type.implicitHeight + 10
        radius: 4
        color: "#F7F5F3"

        AppLabel {
            id: type

            objectName: "type"
            x: 8
            y: 4
            text: root.viewModel.FileType
            // Dark on the light plate in every theme.
            color: "#57534E"
            font.family: Fonts.Bold
            font.pixelSize: Device.MicroLabel
        }
    }

    Item {
        id: captionRow

        y: 109
        width: root.width
        height: Math.max(caption.implicitHeight, menu.implicitHeight - 34)

        AppIcon {
            id: statusIcon

            objectName: "status"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            size: Qt.size(16, 16)
            visible: root.viewModel.AttachmentUiStatus !== AttachmentUiStatus.NoIcon
            source: root.viewModel.AttachmentUiStatus === AttachmentUiStatus.DownloadAvailable ? Icon.CloudSmall
                                                                                             : Icon.DeviceDownloadSmall
            color: Theme.Neutral_Intensity600
        }

        AppLabel {
            id: caption

            objectName: "caption"
            x: statusIcon.visible ? statusIcon.x + statusIcon.width + 4 : 8
            width: menu.x - x
            anchors.verticalCenter: parent.verticalCenter
            text: root.viewModel.Caption
            color: Theme.Neutral_Intensity900
            font.family: Fonts.Medium
            font.pixelSize: Device.Caption
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }

        ImageButtonEx {
            id: menu

            objectName: "openMenu"
            x: root.width - width + 4
            anchors.verticalCenter: parent.verticalCenter
            primaryImageSource: Icon.More
            size: Device.Icon24
            svgPadding: Spacing.Gap4
            leftPadding: Spacing.Gap15
            topPadding: Spacing.Gap15
            rightPadding: Spacing.Gap20
            bottomPadding: Spacing.Gap15
            isBackgroundCircular: true
            backgroundColor: "transparent"
            svgFillColor: Theme.Neutral_Intensity600
            svgHoverColor: Theme.Neutral_Intensity200
            svgTappedColor: Theme.Neutral_Intensity300
            // Beside the other files' buttons: it says of which file.
            description: root.viewModel.Caption ? Texts.general("Accessible_MoreOf", root.viewModel.Caption)
                                                : Texts.general("More")
            tapCommand: root.viewModel.OpenMenuCommand
            Tracking.track: true
        }
    }

    Loader {
        id: tag

        x: 8
        y: captionRow.y + captionRow.height + 8
        active: root.viewModel.Tag !== null
        visible: active

        // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
        // qmllint disable unqualified
        sourceComponent: CompactTag { viewModel: root.viewModel.Tag }
        // qmllint enable unqualified
    }
}
