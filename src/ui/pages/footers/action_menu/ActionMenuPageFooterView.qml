import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The action-menu footer: its desktop row on large screens, its phone row otherwise, both built once and bound.
BaseFooterView {
    id: root

    required property ActionMenuPageFooterViewModel viewModel

    footerViewModel: viewModel

    ConditionalContentView {
        width: parent.width
        height: implicitHeight

        ActionMenuPageFooterViewDesktop {
            ConditionalContentView.condition: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
            hostWidth: root.width
        }

        ActionMenuPageFooterViewMobile {
            ConditionalContentView.condition: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }
    }
}
