import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The simple footer: its primary action as a text button, at the right end on large screens and across the footer on
// phones. Both rows are built once and bound.
BaseFooterView {
    id: root

    required property SimpleFooterViewModel viewModel

    footerViewModel: viewModel

    ConditionalContentView {
        width: parent.width
        height: implicitHeight

        SimpleFooterDesktop {
            ConditionalContentView.condition: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }

        SimpleFooterMobile {
            ConditionalContentView.condition: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }
    }
}
