import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A wizard's footer: Back and Next at the right end on large screens, sharing the width on phones. Both rows are
// built once and bound, so that an open page follows a change of the screen's size.
BaseFooterView {
    id: root

    required property WizardPageFooterViewModel viewModel

    footerViewModel: viewModel
    contentColor: viewModel.IsGeneralMode && viewModel.WizardPageStepType === "FinalStep" ? Theme.Positive_Intensity400
                                                                                         : Theme.General_IntensityWhiteX1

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
