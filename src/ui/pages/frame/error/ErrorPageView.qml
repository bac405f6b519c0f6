import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The page in place of a script page or a view that failed: over the background picture, the header with the way back
// of the page's place, an illustration, the title, what went wrong, the error's code and a button that sends a
// diagnostic report with the error's details; a snackbar at its foot.
Item {
    id: root

    required property ErrorPageViewModel viewModel
    // Long lines are hard to follow on a wide window.
    readonly property real textWidth: Math.min(width - 48, 640)

    objectName: "errorPage"
    StatusBar.textColor: StatusBarTextColor.White

    AppImage {
        anchors.fill: parent
        source: Icon.LoginBackground
        fillMode: Image.PreserveAspectCrop
    }

    // Its back button is the one of the page it replaces, or of the place where it was opened.
    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Transparent
    }

    AppScrollView {
        anchors.fill: parent
        anchors.topMargin: header.height

        Column {
            width: root.width
            topPadding: Spacing.Gap8
            bottomPadding: Spacing.Gap24
            spacing: 0

            AppImage {
                objectName: "errorPageImage"
                anchors.horizontalCenter: parent.horizontalCenter
                height: Math.min(206, root.height / 3)
                width: Math.min(root.textWidth, height * implicitWidth / Math.max(1, implicitHeight))
                source: Icon.SiteNotFoundError
                fillMode: Image.PreserveAspectFit
            }
            FullTextLabel {
                objectName: "errorPageTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.textWidth
                topPadding: Spacing.Gap16
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.viewModel.Title
                color: Theme.General_IntensityWhite
                font.family: Fonts.Bold
                font.pixelSize: Device.Headline2
                Accessible.role: Accessible.Heading
            }
            FullTextLabel {
                objectName: "errorPageDescription"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.textWidth
                topPadding: Spacing.Gap8
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.viewModel.Description
                color: Theme.General_IntensityWhite
                font.pixelSize: Device.Body1
            }
            FullTextLabel {
                objectName: "errorPageCode"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.textWidth
                topPadding: Spacing.Gap10
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.viewModel.Code
                color: Theme.General_IntensityWhite
                font.pixelSize: Device.SmallText
            }
            Item {
                width: 1
                height: 24
            }
            SendReportButton {
                anchors.horizontalCenter: parent.horizontalCenter
                error: root.viewModel.ErrorDict
            }
            FullTextLabel {
                objectName: "errorPageCallstack"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.textWidth
                topPadding: Spacing.Gap10
                visible: root.viewModel.IsDebug
                text: root.viewModel.Callstack
                color: Theme.General_IntensityWhite
                font.pixelSize: Device.MicroLabel
            }
        }
    }

    SnackbarView {
        objectName: "errorPageSnackbar"
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        y: root.height - height - Device.SafeInsets.bottom
        viewModel: root.viewModel.Snackbar.Current
    }
}
