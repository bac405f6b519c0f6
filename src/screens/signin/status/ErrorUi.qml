import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// Why the sign-in cannot go on, and what the user can do: try again, sign out, or send a report.
LoginBaseView {
    id: root

    required property ErrorUiViewModel viewModel

    objectName: "LoginView"
    banner: viewModel.Banner
    isLogoVisible: false

    AppImage {
        objectName: "ErrorImage"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 206
        width: Math.min(parent.width, 206 * implicitWidth / Math.max(1, implicitHeight))
        source: Icon.AuthOrDownloadError
    }

    FullTextLabel {
        objectName: "ErrorHeader"
        width: parent.width
        leftPadding: Spacing.Gap10
        rightPadding: Spacing.Gap10
        bottomPadding: Spacing.Gap8
        text: root.viewModel.ErrorHeader
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Regular
        font.pixelSize: Device.Headline2
    }

    FullTextLabel {
        objectName: "ErrorText"
        width: parent.width
        leftPadding: Spacing.Gap10
        rightPadding: Spacing.Gap10
        text: root.viewModel.ErrorDescription
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Medium
        font.pixelSize: Device.Caption
        visible: text !== ""
    }

    VerticalLine { anchors.horizontalCenter: parent.horizontalCenter }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Spacing.Gap16

        TextButtonPositive {
            objectName: "button_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            minWidth: 160
            text: root.viewModel.RetryButtonCaption
            command: root.viewModel.RetryButtonCommand
            visible: root.viewModel.RetryButtonCommand !== null
        }

        TextButtonPositive {
            objectName: "button_logout"
            anchors.horizontalCenter: parent.horizontalCenter
            minWidth: 160
            text: root.viewModel.LogoutButton.Caption
            command: root.viewModel.LogoutButton.CommandAsync
            visible: root.viewModel.LogoutButton.IsVisible
        }

        SendReportButton { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
