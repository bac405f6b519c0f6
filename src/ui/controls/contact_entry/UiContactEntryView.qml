import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// One contact in a row: the avatar with its initials and mark, the texts and tags beside it, and whatever the row's
// user puts into `actions` at its end. A tap runs the entry's action.
Item {
    id: root

    required property UiContactEntryViewModel viewModel
    // Shown at the end of the row, such as the entry's round buttons.
    property Component actions

    objectName: viewModel.Id
    implicitWidth: 67 + texts.implicitWidth + actionSlot.width
    implicitHeight: Math.max(avatar.height, texts.implicitHeight, actionSlot.height)
    Accessible.role: viewModel.ActionAsync ? Accessible.Button : Accessible.ListItem
    Accessible.name: viewModel.Caption

    TapHandler {
        enabled: root.viewModel.ActionAsync !== null
        onTapped: root.viewModel.ActionAsync.Execute(null)
    }

    MinSizeFrame {
        id: avatar

        anchors.verticalCenter: parent.verticalCenter
        isCircular: true
        padding: Spacing.Gap6
        color: Theme.Color(root.viewModel.AvatarBackgroundColor)

        AppLabel {
            objectName: "avatar"
            text: root.viewModel.Avatar
            color: Theme.Color(root.viewModel.AvatarTextColor)
            font.pixelSize: Device.Body1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // On the avatar's lower right edge, in a ring of the page's colour.
    Rectangle {
        objectName: "mark"
        x: avatar.width - 14
        y: avatar.y + avatar.height - 16
        width: 20
        height: 20
        radius: 10
        color: Theme.General_IntensityWhiteX1
        visible: root.viewModel.Mark.Source !== ""

        AppIcon {
            anchors.centerIn: parent
            size: Qt.size(18, 18)
            source: root.viewModel.Mark.Source
            color: Theme.Shade(root.viewModel.Mark.ColorStyle, ColorIntensity.Intensity600)
        }
    }

    Column {
        id: texts

        x: 67
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - actionSlot.width
        spacing: Spacing.Gap2

        AppLabel {
            objectName: "caption"
            width: parent.width
            text: root.viewModel.Caption
            maximumLineCount: 2
            visible: text.trim() !== ""
        }

        FullTextLabel {
            objectName: "description"
            width: parent.width
            text: root.viewModel.Description
            font.pixelSize: Device.Caption
            visible: text.trim() !== ""
        }

        SimpleTagsArea {
            width: parent.width
            tags: root.viewModel.Tags
        }

        FullTextLabel {
            objectName: "subDescription"
            width: parent.width
            text: root.viewModel.SubDescription
            color: Theme.Neutral_Intensity700
            font.pixelSize: Device.Caption
            visible: text.trim() !== ""
        }
    }

    Loader {
        id: actionSlot

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.actions
    }
}
