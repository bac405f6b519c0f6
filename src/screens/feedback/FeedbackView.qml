pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// The feedback page, black in either theme: the extended-logging switch with what it does, the way to the
// diagnostic report, and the page's snackbar.
Rectangle {
    id: root

    required property FeedbackViewModel viewModel

    objectName: "FeedbackPage"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Black
        titleText: Texts.general("Feedback_Title")
    }

    Column {
        objectName: "feedbackContent"
        x: 16 + Device.SafeInsets.left
        y: header.height
        width: root.width - 32 - Device.SafeInsets.left - Device.SafeInsets.right

        Item {
            width: parent.width
            height: Math.max(caption.implicitHeight, extendedLog.implicitHeight)

            AppLabel {
                id: caption

                objectName: "extendedLogCaption"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - extendedLog.width - 8
                text: Texts.general("Feedback_ExtendedLog")
                color: "#61a3d3"
                font.family: Fonts.Bold
                font.pixelSize: Device.ButtonText
            }

            BaseSwitch {
                id: extendedLog

                objectName: "ExtendedLogSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: caption.text
                isOn: root.viewModel.LogEnabled
                onToggled: root.viewModel.LogEnabled = isOn
            }
        }

        FullTextLabel {
            objectName: "extendedLogExplanation"
            width: parent.width
            text: Texts.general("Feedback_Lbl")
            color: "white"
            font.family: Fonts.Medium
            font.pixelSize: Device.SmallText
        }

        ImageButtonEx {
            id: reportButton

            objectName: "DiagnosticReportBtn"
            width: parent.width
            topPadding: Spacing.Gap15 + Spacing.Gap8
            bottomPadding: Spacing.Gap8
            rightPadding: Device.Icon24.width + Spacing.Gap8
            size: Qt.size(0, 0)
            layout: LayoutMode.CaptionLeft
            caption: Texts.general("Feedback_DiagnosticReportCaption")
            captionFontFamily: Fonts.Bold
            captionFontSize: Device.ButtonText
            backgroundColor: "black"
            svgFillColor: Theme.Primary_Intensity400
            svgDisabledFillColor: Theme.Primary_Intensity400
            svgHoverColor: Theme.Neutral_Intensity800
            tapCommand: root.viewModel.GiveFeedbackCommand
            Tracking.track: true

            AppIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                // Level with the caption, below the margin above the button.
                anchors.verticalCenterOffset: (reportButton.topPadding - reportButton.bottomPadding) / 2
                size: Device.Icon24
                source: Icon.ChevronRight
                color: Theme.Primary_Intensity400
            }
        }
    }

    SnackbarView {
        objectName: "feedbackSnackbar"
        x: Device.SafeInsets.left + 8
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right - 16
        y: root.height - height - Device.SafeInsets.bottom - 12
        viewModel: root.viewModel.SnackbarViewModel.Current
    }
}
