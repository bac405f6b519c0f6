import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The navigation footer on a large screen: the script's menu, previous, next, the menu of every option and the round
// primary action, in one row at the right end. Captions stand beside the icons unless the footer is narrow. Previous
// and next only turn pale when there is nowhere to go, and a tap then changes nothing.
Rectangle {
    id: root

    required property NavigationFooterViewModel viewModel
    // The width of the footer that holds this row.
    property real hostWidth: -1
    readonly property bool isFull: choice.isFull

    objectName: "navigationFooter"
    // The row's padding of 8 on either side, and 8 more beside the primary action.
    implicitWidth: row.implicitWidth + 24 + Device.SafeInsets.left + Device.SafeInsets.right
    implicitHeight: row.implicitHeight + 8 + Device.SafeInsets.bottom
    color: Theme.General_IntensityWhiteX1

    DesktopTemplateChoice {
        id: choice

        hostWidth: root.hostWidth
    }

    Row {
        id: row

        anchors { right: parent.right; rightMargin: Spacing.Gap16 + Device.SafeInsets.right }
        y: 4
        spacing: Spacing.Gap6

        FooterDesktopSideButton {
            isFull: root.isFull
            leftPadding: root.isFull ? Spacing.Gap4 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap12 : Spacing.Gap8
            objectName: "leftOuterAction"
            Tracking.track: true
            button: root.viewModel.LeftOuterButton
            primaryImageSource: Icon.MoreCircle
            fullCaption: root.viewModel.LeftOuterButton.Caption
        }

        FooterDesktopSideButton {
            isFull: root.isFull
            leftPadding: root.isFull ? Spacing.Gap4 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap12 : Spacing.Gap8
            objectName: "leftInnerAction"
            Tracking.track: true
            button: root.viewModel.LeftInnerButton
            primaryImageSource: Icon.ArrowLeft
            fullCaption: Texts.general("Previous")
            svgFillColor: root.viewModel.LeftInnerButton.IsEnabled ? Theme.Neutral_Intensity600
                                                                   : Theme.Neutral_Intensity300
        }

        FooterDesktopSideButton {
            isFull: root.isFull
            leftPadding: root.isFull ? Spacing.Gap4 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap12 : Spacing.Gap8
            objectName: "rightInnerAction"
            Tracking.track: true
            button: root.viewModel.RightInnerButton
            primaryImageSource: Icon.ArrowRight
            fullCaption: Texts.general("Next")
            svgFillColor: root.viewModel.RightInnerButton.IsEnabled ? Theme.Neutral_Intensity600
                                                                    : Theme.Neutral_Intensity300
        }

        FooterDesktopSideButton {
            isFull: root.isFull
            leftPadding: root.isFull ? Spacing.Gap4 : Spacing.Gap8
            objectName: "rightOuterAction"
            Tracking.track: true
            button: root.viewModel.RightOuterButton
            primaryImageSource: Icon.ListBranches
            fullCaption: Texts.general("Navigation")
            rightPadding: root.isFull ? Spacing.Gap16 : Spacing.Gap8
        }

        FooterPrimaryIconButton {
            anchors.verticalCenter: parent.verticalCenter
            button: root.viewModel.PrimaryButton
            svgPadding: Spacing.Gap8
            leftPadding: Spacing.Gap8
            rightPadding: Spacing.Gap8
        }
    }
}
