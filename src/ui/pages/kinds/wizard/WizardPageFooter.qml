import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A wizard's footer: Back and Next at the right end on large screens, sharing the width on phones. Both rows are
// built once and bound, so that an open page follows a change of the screen's size.
BaseFooterView {
    id: root

    required property WizardPageFooterViewModel viewModel
    readonly property bool isFinalStep: viewModel.IsGeneralMode && viewModel.WizardPageStepType === "FinalStep"

    footerViewModel: viewModel
    contentColor: isFinalStep ? Theme.Positive_Intensity400 : Theme.General_IntensityWhiteX1
    // The closing step's band runs on from the page's own positive ground.
    flat: isFinalStep

    ConditionalContentView {
        width: parent.width
        height: implicitHeight

        WizardPageFooterDesktop {
            ConditionalContentView.condition: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }

        WizardPageFooterMobile {
            ConditionalContentView.condition: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }
    }
}
