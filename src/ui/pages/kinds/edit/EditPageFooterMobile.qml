import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The edit page's buttons on a phone: two columns of equal width, the secondary button in the first and the primary
// one where the view-model puts it, across both when it is alone. The buttons stay pressable whatever the page's
// verdict, so that a press shows what is wrong.
Rectangle {
    id: root

    required property EditPageFooterViewModel viewModel
    readonly property real columnWidth: (width - Device.SafeInsets.left - Device.SafeInsets.right) / 2

    objectName: "editPageFooter"
    implicitHeight: Math.max(secondary.visible ? secondary.implicitHeight : 0, primary.implicitHeight) + 16
                    + Device.SafeInsets.bottom
    // The page's own white, not General_IntensityWhite, which stays white in the dark theme and would glare there.
    color: Theme.General_IntensityWhiteX1

    TextButtonNegativeLarge {
        id: secondary

        objectName: "secondaryButton"
        Tracking.track: true
        x: Device.SafeInsets.left + 16
        y: 8
        width: root.columnWidth - 32
        leftPadding: Spacing.Gap8
        rightPadding: Spacing.Gap8
        topPadding: Spacing.Gap14
        bottomPadding: Spacing.Gap13
        visible: root.viewModel.SecondaryButtonViewModel.IsVisible
        buttonStyle: ButtonStyle.ButtonContainedNeutral
        text: root.viewModel.SecondaryButtonViewModel.Text
        command: root.viewModel.SecondaryButtonViewModel.Command
    }

    TextButtonPositiveLarge {
        id: primary

        objectName: "primaryButton"
        Tracking.track: true
        x: Device.SafeInsets.left + root.viewModel.PrimaryButtonColumn * root.columnWidth + 16
        y: 8
        width: root.viewModel.PrimaryButtonColumnSpan * root.columnWidth - 32
        leftPadding: Spacing.Gap8
        rightPadding: Spacing.Gap8
        topPadding: Spacing.Gap14
        bottomPadding: Spacing.Gap13
        visible: root.viewModel.PrimaryButtonViewModel.IsVisible
        buttonStyle: ButtonStyle.ButtonContainedPositive
        text: root.viewModel.PrimaryButtonViewModel.Text
        command: root.viewModel.PrimaryButtonViewModel.Command
    }
}
