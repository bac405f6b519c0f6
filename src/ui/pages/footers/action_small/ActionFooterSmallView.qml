import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The small-action footer: its desktop row on large screens, its phone row otherwise, both built once and bound.
BaseFooterView {
    id: root

    required property ActionFooterSmallViewModel viewModel

    footerViewModel: viewModel

    ConditionalContentView {
        width: parent.width
        height: implicitHeight

        ActionFooterSmallViewDesktop {
            ConditionalContentView.condition: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
            hostWidth: root.width
        }

        ActionFooterSmallViewMobile {
            ConditionalContentView.condition: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }
    }
}
