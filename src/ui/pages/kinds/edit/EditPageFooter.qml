import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The edit page's footer: its buttons at the right end on large screens, sharing the width on phones. Both rows are
// built once and bound, so that an open page follows a change of the screen's size.
BaseFooterView {
    id: root

    required property EditPageFooterViewModel viewModel

    footerViewModel: viewModel

    ConditionalContentView {
        width: parent.width
        height: implicitHeight

        EditPageFooterDesktop {
            ConditionalContentView.condition: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }

        EditPageFooterMobile {
            ConditionalContentView.condition: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
            viewModel: root.viewModel
        }
    }
}
