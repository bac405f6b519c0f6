import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// A notice of the package in the notification strip, which asks for a restart and offers to close the application.
Rectangle {
    id: root

    required property PackageNoticeViewModel viewModel

    objectName: "packageNotice"
    implicitHeight: Math.max(text.implicitHeight, close.implicitHeight) + 8
    color: Theme.Attention_Intensity100
    Accessible.role: Accessible.StatusBar

    Row {
        // One name for every notice, which all share this line.
        objectName: "DataModelMismatch"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        spacing: Spacing.Gap5

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Device.Icon16.width
            height: Device.Icon24.height
            source: Icon.Attention
            color: Theme.Attention_Intensity500
        }

        FullTextLabel {
            id: text

            objectName: root.viewModel.TextName
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 16 - close.width - Device.Icon16.width - 10)
            text: root.viewModel.Text
            color: Theme.Attention_Intensity500
            font.family: Fonts.Bold
            font.pixelSize: Device.SmallText
        }

        BaseButton {
            id: close

            objectName: "button_closeApp"
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: Spacing.Gap4
            verticalPadding: Spacing.Gap4
            text: Texts.general("CloseApp")
            textColor: Theme.Attention_Intensity500
            font.family: Fonts.Bold
            font.pixelSize: Device.SmallText
            font.underline: true
            command: root.viewModel.CloseCommand
        }
    }
}
