import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The simple header of a phone held sideways: as on the desktop, a little lower, below the top inset.
Item {
    id: root

    required property SimpleHeaderViewModel viewModel

    implicitHeight: Device.SafeInsets.top + row.implicitHeight

    SimpleHeaderDesktopTemplate {
        id: row

        y: Device.SafeInsets.top
        width: root.width
        viewModel: root.viewModel
        verticalPadding: Spacing.Gap8
    }
}
