import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The page in place of a script page that failed: an attention mark, the title, what went wrong and the error's code.
Rectangle {
    id: root

    required property ErrorPageViewModel viewModel

    objectName: "errorPage"
    color: Theme.Neutral_Intensity100

    AppScrollView {
        anchors.fill: parent

        Column {
            id: content

            x: 24
            y: 48
            width: root.width - 48
            spacing: 12

            AppIcon {
                objectName: "errorPageIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Device.Icon48
                source: Icon.Attention
                color: Theme.Danger_Intensity500
            }
            FullTextLabel {
                objectName: "errorPageTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.viewModel.Title
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Bold
                font.pixelSize: Device.Headline4
            }
            FullTextLabel {
                objectName: "errorPageDescription"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.viewModel.Description
                color: Theme.Neutral_Intensity700
                font.pixelSize: Device.Body1
            }
            FullTextLabel {
                objectName: "errorPageCode"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.viewModel.Code
                color: Theme.Danger_Intensity600
                font.pixelSize: Device.Caption
            }
        }
    }
}
