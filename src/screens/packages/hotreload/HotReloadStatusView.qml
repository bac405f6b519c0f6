import QtQuick
import QtQuick.Templates as T
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The development server's state in the notification strip: the update's step and the server's last line, the
// compilation's progress, and while nothing happens a word of caution.
Rectangle {
    id: root

    required property HotReloadStatusViewModel viewModel

    objectName: "hotReloadBar"
    implicitHeight: Math.max(texts.implicitHeight, close.implicitHeight)
    color: Theme.Attention_Intensity100
    Accessible.role: Accessible.StatusBar

    Column {
        id: texts

        anchors { left: parent.left; leftMargin: Spacing.Gap12; right: close.left; verticalCenter: parent.verticalCenter }
        topPadding: Spacing.Gap4
        bottomPadding: Spacing.Gap4
        spacing: Spacing.Gap2

        Row {
            width: parent.width
            spacing: Spacing.Gap8

            AppLabel {
                id: status

                objectName: "hotReloadStatus"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.general("HotReloadStatus", root.viewModel.Status)
                color: Theme.Attention_Intensity500
                font.family: Fonts.Bold
                font.pixelSize: Device.SmallText
            }

            // Its own label, not a part of the status's: the server's line is elided before the progress, and the
            // status stays whole.
            AppLabel {
                objectName: "hotReloadMessage"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - status.width - (progress.visible ? progress.width : 0)
                                - parent.spacing * (progress.visible ? 2 : 1))
                text: root.viewModel.Message
                color: Theme.Attention_Intensity500
                font.pixelSize: Device.SmallText
                elide: Text.ElideRight
            }

            T.ProgressBar {
                id: progress

                objectName: "hotReloadProgress"
                anchors.verticalCenter: parent.verticalCenter
                width: Device.IsHorizontalCompact ? 64 : 120
                height: 4
                value: root.viewModel.Progress
                visible: root.viewModel.HasProgress

                background: Rectangle { radius: 2; color: Theme.Attention_Intensity200 }
                contentItem: Item {
                    Rectangle {
                        width: progress.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: Theme.Attention_Intensity500
                    }
                }
            }
        }

        FullTextLabel {
            objectName: "hotReloadDisclaimer"
            width: parent.width
            text: root.viewModel.Disclaimer
            color: Theme.Attention_Intensity500
            font.pixelSize: Device.SmallText
            visible: root.viewModel.HasDisclaimer
        }
    }

    ImageButtonEx {
        id: close

        objectName: "closeHotReloadBar"
        Accessible.name: Texts.general("ButtonClose")
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        padding: Spacing.Gap8
        primaryImageSource: Icon.Close
        size: Device.Icon16
        backgroundColor: "transparent"
        svgFillColor: Theme.Attention_Intensity500
        svgHoverColor: Theme.Attention_Intensity10
        svgTappedColor: Theme.Attention_Intensity200
        tapCommand: root.viewModel.CloseCommand
    }
}
