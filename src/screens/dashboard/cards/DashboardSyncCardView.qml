import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The synchronization's card: when the next run comes, the pending changes, the last success, why the last run failed
// where the user can help, and the button that starts a run at once across the card's foot.
ShadowContentView {
    id: root

    required property DashboardSyncCardViewModel viewModel
    readonly property color cardColor: Theme.Color(viewModel.Color)

    implicitHeight: button.y + button.height
    radius: 4
    elevation: 2
    color: Theme.General_IntensityWhiteX1

    Column {
        id: content

        x: 16
        y: 12
        width: root.width - 32
        spacing: Spacing.Gap16

        DashboardCardCaption {
            width: parent.width
            icon: root.viewModel.Icon
            caption: root.viewModel.Caption
            color: root.cardColor
            iconObjectName: "iconNextSync"
            captionObjectName: "textNextSync"
        }

        DashboardCardFigure {
            width: parent.width
            number: root.viewModel.Number
            text: root.viewModel.AdditionalTextLeft
            rightText: root.viewModel.AdditionalTextRight
            hasRightText: true
            numberObjectName: "numberPendingChanges"
            textObjectName: "textPendingChanges"
            rightTextObjectName: "textLastSync"
        }

        AppLabel {
            objectName: "textSyncNotice"
            width: parent.width
            visible: root.viewModel.Notice !== ""
            text: root.viewModel.Notice
            color: root.cardColor
            font.family: Fonts.Medium
            font.pixelSize: Device.Caption
            maximumLineCount: 4
        }

        // Reaches both edges of the card.
        Rectangle {
            x: -16
            width: root.width
            height: 1
            color: Theme.Neutral_Intensity300
        }
    }

    ImageButtonEx {
        id: button

        objectName: "button_sync"
        y: content.y + content.height
        width: root.width
        leftPadding: Spacing.Gap16
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        isEnabled: root.viewModel.Enabled
        tapCommand: root.viewModel.Command
        caption: root.viewModel.CommandCaption
        captionFontFamily: Fonts.Bold
        captionFontSize: Device.ButtonText
        layout: LayoutMode.CaptionLeft
        size: Device.Icon20
        svgLeftPadding: Spacing.Gap8
        svgTopPadding: Spacing.Gap14
        svgRightPadding: Spacing.Gap12
        svgBottomPadding: Spacing.Gap14
        svgFillColor: Theme.Primary_Intensity400
        svgDisabledFillColor: Theme.Neutral_Intensity600
        backgroundColor: "transparent"
        svgBackgroundColor: "transparent"
        svgDisabledBackgroundColor: "transparent"
    }
}
