import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The title line of an element card: icon, caption and sub-caption at the start, the action's round button at the end.
// The whole line is hidden while the caption is empty.
Item {
    id: root

    required property TitleWithIconViewModel viewModel

    objectName: "TitleWithIcon"
    implicitWidth: row.implicitWidth + (action.visible ? action.implicitWidth : 0)
    implicitHeight: Math.max(row.implicitHeight, action.visible ? action.implicitHeight : 0)
    visible: viewModel.Caption.IsVisible
    Accessible.role: Accessible.Grouping
    Accessible.name: viewModel.Caption.Text

    // The icon, and the caption after it, with the sub-caption on the caption's baseline.
    Item {
        id: row

        readonly property real textStart: icon.visible ? icon.width + 4 : 0

        anchors.verticalCenter: parent.verticalCenter
        width: root.width - (action.visible ? action.width : 0)
        implicitWidth: textStart + caption.implicitWidth + (subCaption.visible ? 4 + subCaption.implicitWidth : 0)
        implicitHeight: Math.max(icon.visible ? icon.height : 0, caption.implicitHeight)
        height: implicitHeight

        AppIcon {
            id: icon

            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            size: root.viewModel.IconSize
            source: root.viewModel.Icon
            color: Theme.Color(root.viewModel.ColorStyle)
            visible: source !== ""
        }

        AppLabel {
            id: caption

            objectName: "title"
            x: row.textStart
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - x - (subCaption.visible ? 4 + subCaption.implicitWidth : 0))
            text: root.viewModel.Caption.Text
            color: Theme.Color(root.viewModel.ColorStyle)
            font.pixelSize: root.viewModel.FontSize
            font.family: root.viewModel.FontFamily
        }

        AppLabel {
            id: subCaption

            objectName: "subTitle"
            x: caption.x + caption.width + 4
            y: caption.y + caption.baselineOffset - baselineOffset
            width: Math.min(implicitWidth, row.width - x)
            text: root.viewModel.SubCaption?.Text ?? ""
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.Caption
            visible: root.viewModel.SubCaption?.IsVisible ?? false
        }
    }

    GrayRoundButton {
        id: action

        objectName: "action"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        primaryImageSource: root.viewModel.ImageButtonViewModel.Source
        tapCommand: root.viewModel.ImageButtonViewModel.CommandAsync
        visible: root.viewModel.ImageButtonViewModel.IsVisible
        // It shows only its icon: a menu without a caption is the card's "more".
        description: root.viewModel.ImageButtonViewModel.Caption || Texts.general("More")
    }
}
