import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The edit page's buttons on a large screen: the secondary one, then the primary one, at the right end, each between
// 160 and 400 wide. A hidden secondary button leaves the primary one alone at the right. The buttons stay pressable
// whatever the page's verdict, so that a press shows what is wrong.
Rectangle {
    id: root

    required property EditPageFooterViewModel viewModel

    objectName: "editPageFooter"
    implicitWidth: buttons.implicitWidth + 32 + Device.SafeInsets.left + Device.SafeInsets.right
    implicitHeight: buttons.implicitHeight + 16 + Device.SafeInsets.bottom
    // The page's own white, not General_IntensityWhite, which stays white in the dark theme and would glare there.
    color: Theme.General_IntensityWhiteX1

    Row {
        id: buttons

        anchors { right: parent.right; rightMargin: Spacing.Gap32 + Device.SafeInsets.right }
        y: 8
        spacing: Spacing.Gap16

        TextButtonPositive {
            objectName: "secondaryButton"
            Tracking.track: true
            visible: root.viewModel.SecondaryButtonViewModel.IsVisible
            type: TextButtonType.Contained
            colorStyle: ColorStyle.Neutral
            minWidth: 160
            maxWidth: 400
            text: root.viewModel.SecondaryButtonViewModel.Text
            command: root.viewModel.SecondaryButtonViewModel.Command
        }

        TextButtonPositive {
            objectName: "primaryButton"
            Tracking.track: true
            visible: root.viewModel.PrimaryButtonViewModel.IsVisible
            type: TextButtonType.Contained
            colorStyle: ColorStyle.Positive
            minWidth: 160
            maxWidth: 400
            text: root.viewModel.PrimaryButtonViewModel.Text
            command: root.viewModel.PrimaryButtonViewModel.Command
        }
    }
}
