import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// Why the package cannot start, and the ways on: try again, go on with the installed package, sign in again, or close
// the application; and a diagnostic report.
LoginBaseView {
    id: root

    required property DownloadErrorViewModel viewModel
    // Long lines are hard to follow on a wide window.
    readonly property real textWidth: Math.min(width - 40, 640)

    objectName: "downloadError"
    isLogoVisible: false

    AppImage {
        objectName: "errorImage"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 206
        width: Math.min(parent.width, 206 * implicitWidth / Math.max(1, implicitHeight))
        source: Icon.AuthOrDownloadError
    }

    FullTextLabel {
        objectName: "errorHeader"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.textWidth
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
        objectName: "errorDescription"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.textWidth
        leftPadding: Spacing.Gap10
        rightPadding: Spacing.Gap10
        text: root.viewModel.ErrorDescription
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Medium
        font.pixelSize: Device.Caption
    }

    FullTextLabel {
        objectName: "errorCause"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.textWidth
        leftPadding: Spacing.Gap10
        rightPadding: Spacing.Gap10
        topPadding: Spacing.Gap8
        visible: text !== ""
        text: root.viewModel.ErrorCause
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Regular
        font.pixelSize: Device.Caption
    }

    VerticalLine { anchors.horizontalCenter: parent.horizontalCenter }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Spacing.Gap16

        TextButtonPositive {
            objectName: "button_closeApp"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.general("CloseApp")
            minWidth: 200
            command: root.viewModel.CloseAppCommand
            visible: root.viewModel.EnableCloseApp
        }

        TextButtonPositive {
            objectName: "button_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.general("Retry")
            minWidth: 200
            command: root.viewModel.RetryCommand
            visible: root.viewModel.EnableRetry
        }

        TextButtonPositive {
            objectName: "button_continue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.general("ContinueWorking")
            minWidth: 200
            command: root.viewModel.ContinueCommand
            visible: root.viewModel.EnableContinue
        }

        TextButtonPositive {
            objectName: "button_relogin"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.general("Relogin")
            minWidth: 200
            command: root.viewModel.ReLoginCommand
            visible: root.viewModel.EnableReLogin
        }

        SendReportButton {
            anchors.horizontalCenter: parent.horizontalCenter
            error: root.viewModel.ReportDetails
        }
    }
}
