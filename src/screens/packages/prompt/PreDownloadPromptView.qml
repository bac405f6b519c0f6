import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// Asks before a package is downloaded, and tells how large it is.
LoginBaseView {
    id: root

    required property PreDownloadPromptViewModel viewModel

    objectName: "downloadPrompt"
    isLogoVisible: false

    FullTextLabel {
        objectName: "downloadPrompt.header"
        width: parent.width
        leftPadding: Spacing.Gap28
        rightPadding: Spacing.Gap28
        bottomPadding: Spacing.Gap8
        text: Texts.general("PreDownloadPromptHeader")
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Regular
        font.pixelSize: Device.Headline2
    }

    FullTextLabel {
        objectName: "downloadPrompt.text"
        width: parent.width
        leftPadding: Spacing.Gap38
        rightPadding: Spacing.Gap38
        text: root.viewModel.Text
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Medium
        font.pixelSize: Device.Caption
    }

    VerticalLine { anchors.horizontalCenter: parent.horizontalCenter }

    TextButtonPositive {
        objectName: "button_continue"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.general("Continue")
        command: root.viewModel.ContinueCommand
    }
}
