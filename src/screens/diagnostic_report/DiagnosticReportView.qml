pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// The diagnostic report: what goes with it, a description, the database on request and the privacy information above
// the send button. While the report is prepared and sent, a SendingPopup covers the window. The page lies over the
// whole window, so a desktop keeps its title bar above it.
Rectangle {
    id: root

    required property DiagnosticReportPage viewModel

    objectName: "DiagnosticReportPage"
    color: Theme.General_IntensityWhiteX1
    StatusBar.textColor: StatusBarTextColor.White

    DesktopTitleBar {
        id: titleBar

        visible: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
        width: root.width
    }

    BaseHeader {
        id: header

        y: titleBar.height
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        headerStyle: HeaderColorStyle.White
        backButtonType: BackButtonType.Close
        isNativeNavigation: true
        titleText: Texts.general("Feedback_DiagnosticReportCaption")
    }

    AppScrollView {
        id: scroll

        objectName: "reportScroll"
        x: Device.SafeInsets.left
        y: header.y + header.height
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        height: sendButton.y - 8 - y
        leftPadding: Spacing.Gap16
        rightPadding: Spacing.Gap16

        // As wide as the scroll view less its padding.
        Column {
            spacing: Spacing.Gap8

            FullTextLabel {
                objectName: "introduction"
                width: parent.width
                text: Texts.general("DiagnosticReport_Lbl")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
            }

            FullTextLabel {
                width: parent.width
                text: Texts.general("DiagnosticReport_Placeholder")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
            }

            Rectangle {
                objectName: "descriptionBox"
                width: parent.width
                height: editor.height + 16
                radius: 4
                color: "transparent"
                border.width: 1
                border.color: editor.activeFocus ? Theme.Primary_Intensity500 : Theme.Neutral_Intensity300

                Editor {
                    id: editor

                    objectName: "ErrorDescriptionEditor"
                    x: 8
                    y: 8
                    width: parent.width - 16
                    // The whole box takes a tap, not only the lines written so far.
                    height: Math.max(80, implicitHeight)
                    placeholderText: Texts.general("DiagnosticReport_EditorCaption")
                    text: root.viewModel.EditorComment
                    onTextChanged: root.viewModel.EditorComment = text
                }
            }

            DiagnosticReportDivider {}

            AppLabel {
                text: Texts.general("DiagnosticReport_InformationToSend_Title")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.Headline4
            }

            FullTextLabel {
                width: parent.width
                text: Texts.general("DiagnosticReport_InformationToSend_Text")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
            }

            Column {
                objectName: "logFiles"

                Repeater {
                    model: root.viewModel.LogFileNames

                    TextButtonPositive {
                        required property string modelData
                        required property int index

                        objectName: modelData
                        text: modelData
                        horizontalPadding: Spacing.Gap4
                        verticalPadding: Spacing.Gap4
                        font.family: Fonts.Medium
                        font.pixelSize: Device.ButtonText
                        buttonStyle: ButtonStyle.ButtonTextPrimary
                        command: root.viewModel.OpenLogFileCommand
                        commandParameter: index
                    }
                }
            }

            FullTextLabel {
                width: parent.width
                visible: root.viewModel.ShowSendDbOption
                text: Texts.general("DiagnosticReport_SendDbText")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
            }

            Checkbox {
                objectName: "SendDbCheckbox"
                width: parent.width
                visible: root.viewModel.ShowSendDbOption
                caption: Texts.general("DiagnosticReport_SendDbBtnText")
                isChecked: root.viewModel.SendDb
                onToggled: root.viewModel.SendDb = isChecked
            }

            DiagnosticReportDivider {}

            AppLabel {
                text: Texts.general("DiagnosticReportPrivacyInfo_Title")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.Headline4
            }

            FullTextLabel {
                width: parent.width
                text: Texts.general("DiagnosticReportPrivacyInfo_Text")
                color: Theme.Neutral_Intensity900
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
            }

            // Close under the privacy text, with room below it before the end of the scrolled content.
            Item {
                width: parent.width
                height: privacyPolicy.height - Spacing.Gap8 + Spacing.Gap16

                TextButtonPositive {
                    id: privacyPolicy

                    objectName: "PrivacyPolicyBtn"
                    anchors.right: parent.right
                    y: -Spacing.Gap8
                    text: Texts.general("DiagnosticReportPrivacyPolicyBtn_Title")
                    font.family: Fonts.Medium
                    font.pixelSize: Device.ButtonText
                    buttonStyle: ButtonStyle.ButtonTextPrimary
                    command: root.viewModel.ReadPrivacyPolicyCommand
                }
            }
        }
    }

    SnackbarView {
        objectName: "reportSnackbar"
        x: Device.SafeInsets.left + 8
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right - 16
        y: sendButton.y - height - Spacing.Gap12 - Device.SafeInsets.bottom
        viewModel: root.viewModel.Snackbar.Current
    }

    TextButtonPositive {
        id: sendButton

        objectName: "SendReportBtn"
        x: Math.round((root.width - width) / 2)
        y: root.height - height - 8 - Device.SafeInsets.bottom
        width: Math.min(400, root.width - 32 - Device.SafeInsets.left - Device.SafeInsets.right)
        height: Device.IsOrientationLandscape && !Device.IsOrientationPortrait ? 35 : 48
        text: Texts.general("DiagnosticReportSendBtn_Title")
        buttonStyle: ButtonStyle.ButtonContainedPositive
        command: root.viewModel.SendCommand
    }
}
