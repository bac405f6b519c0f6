import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A wizard's buttons on a phone: two columns of equal width, Back in the first and Next where the view-model puts it,
// across both when Back is hidden. On the closing step the strip takes the positive colour and Next is outlined in
// white.
Rectangle {
    id: root

    required property WizardPageFooterViewModel viewModel
    readonly property bool isFinalStep: viewModel.IsGeneralMode && viewModel.WizardPageStepType === "FinalStep"
    readonly property real columnWidth: (width - Device.SafeInsets.left - Device.SafeInsets.right) / 2

    objectName: viewModel.IsGeneralMode ? "wizardPageFooter" : "wizardPageIntermediateFooter"
    implicitHeight: next.implicitHeight + 16 + Device.SafeInsets.bottom
    // Around the buttons, where the safe insets leave room, a general wizard shows its positive colour.
    color: viewModel.IsGeneralMode ? Theme.Positive_Intensity400 : Theme.General_IntensityWhiteX1

    Rectangle {
        x: Device.SafeInsets.left
        width: root.columnWidth * 2
        height: root.height - Device.SafeInsets.bottom
        color: root.isFinalStep ? "transparent" : Theme.General_IntensityWhiteX1
    }

    TextButtonNegativeLarge {
        objectName: "backButton"
        Tracking.track: true
        x: Device.SafeInsets.left + 16
        y: 8
        width: root.columnWidth - 16
        height: next.height
        visible: root.viewModel.BackButtonViewModel.IsVisible
        buttonStyle: ButtonStyle.ButtonContainedNeutral
        text: Texts.general("Back")
        command: root.viewModel.BackButtonViewModel.CommandAsync
    }

    TextButtonPositiveLarge {
        id: next

        objectName: "nextButton"
        Tracking.track: true
        x: Device.SafeInsets.left + root.viewModel.NextButtonColumn * root.columnWidth + 16
        y: 8
        width: root.viewModel.NextButtonColumnSpan * root.columnWidth - 32
        buttonStyle: root.isFinalStep ? ButtonStyle.ButtonOutlineWhite : ButtonStyle.ButtonContainedPositive
        horizontalPadding: 0
        verticalPadding: 0
        text: root.viewModel.NextButtonViewModel.Caption
        command: root.viewModel.NextButtonViewModel.CommandAsync
        contentItem: WizardPageNextButtonContent {
            viewModel: root.viewModel
            captionSize: Device.ButtonTextLarge
            // The button has no padding here: without these the caption and a hint would touch its edges.
            textTopPadding: Spacing.Gap4
            textBottomPadding: Spacing.Gap4
        }
    }
}
