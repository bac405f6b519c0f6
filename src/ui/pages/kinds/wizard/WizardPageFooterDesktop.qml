import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A wizard's buttons on a large screen: Back, then Next, at the right end, each between 160 and 400 wide. On the
// closing step the strip takes the positive colour and Next is outlined in white.
Rectangle {
    id: root

    required property WizardPageFooterViewModel viewModel
    readonly property bool isFinalStep: viewModel.IsGeneralMode && viewModel.WizardPageStepType === "FinalStep"

    objectName: viewModel.IsGeneralMode ? "wizardPageFooter" : "wizardPageIntermediateFooter"
    implicitWidth: buttons.implicitWidth + 32 + Device.SafeInsets.left + Device.SafeInsets.right
    implicitHeight: buttons.implicitHeight + 16 + Device.SafeInsets.bottom
    color: isFinalStep ? Theme.Positive_Intensity400 : Theme.General_IntensityWhiteX1

    Row {
        id: buttons

        anchors { right: parent.right; rightMargin: Spacing.Gap32 + Device.SafeInsets.right }
        y: 8
        spacing: Spacing.Gap16

        TextButtonNegativeLarge {
            objectName: "backButton"
            Tracking.track: true
            height: next.height
            visible: root.viewModel.BackButtonViewModel.IsVisible
            buttonStyle: ButtonStyle.ButtonContainedNeutral
            minWidth: 160
            maxWidth: 400
            horizontalPadding: 0
            verticalPadding: 0
            font.pixelSize: Device.ButtonText
            font.weight: Font.Bold
            text: Texts.general("Back")
            command: root.viewModel.BackButtonViewModel.CommandAsync
        }

        TextButtonPositiveLarge {
            id: next

            objectName: "nextButton"
            Tracking.track: true
            buttonStyle: root.isFinalStep ? ButtonStyle.ButtonOutlineWhite : ButtonStyle.ButtonContainedPositive
            minWidth: 160
            maxWidth: 400
            horizontalPadding: 0
            verticalPadding: 0
            text: root.viewModel.NextButtonViewModel.Caption
            command: root.viewModel.NextButtonViewModel.CommandAsync
            contentItem: WizardPageNextButtonContent {
                viewModel: root.viewModel
                captionSize: Device.ButtonText
                textSidePadding: Spacing.Gap8
                textTopPadding: Spacing.Gap7
                textBottomPadding: Spacing.Gap6
            }
        }
    }
}
