import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The navigation footer: its desktop row on large screens, its phone row otherwise. Both are built once and stay
// bound, so a change of screen class only swaps them.
BaseFooterView {
    id: root

    required property NavigationFooterViewModel viewModel

    footerViewModel: viewModel

    ConditionalContentView {
        id: layouts

        width: parent.width
        height: implicitHeight

        NavigationFooterViewDesktop {
            ConditionalContentView.condition: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
            hostWidth: root.width
        }

        NavigationFooterViewMobile {
            ConditionalContentView.condition: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }
    }
}
