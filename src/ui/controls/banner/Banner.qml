import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A notice across the page: an optional icon, a message that wraps rather than being cut, and an optional button at
// the end. Its height follows from its width.
Rectangle {
    id: root

    required property BannerViewModel viewModel

    objectName: "banner"
    implicitWidth: 32 + (icon.visible ? icon.width : 0) + text.implicitWidth + 13 + (button.visible ? button.implicitWidth : 0)
    implicitHeight: 32 + Math.max(icon.visible ? icon.height : 0, text.implicitHeight, button.visible ? button.implicitHeight : 0)
    color: Theme.General_IntensityWhiteX1
    Accessible.role: Accessible.AlertMessage
    Accessible.name: viewModel.Title.Text

    AppIcon {
        id: icon

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        size: Device.Icon20
        source: root.viewModel.Icon.Source
        color: Theme.Neutral_Intensity600
        visible: root.viewModel.Icon.IsVisible
    }

    FullTextLabel {
        id: text

        objectName: "banner.text"
        x: (icon.visible ? icon.x + icon.width : 16) + 8
        anchors.verticalCenter: parent.verticalCenter
        width: (button.visible ? button.x : root.width - 16) - 5 - x
        text: root.viewModel.Title.Text
    }

    TextButtonPositive {
        id: button

        objectName: "banner.button"
        x: root.width - 16 - width
        anchors.verticalCenter: parent.verticalCenter
        type: TextButtonType.Text
        colorStyle: ColorStyle.Positive
        text: root.viewModel.Button.Text
        command: root.viewModel.Button.Command
        visible: root.viewModel.Button.IsVisible
        Tracking.track: true
    }
}
