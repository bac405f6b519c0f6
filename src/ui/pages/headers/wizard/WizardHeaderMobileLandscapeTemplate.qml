import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A wizard's header on a phone held sideways: as on the desktop, a little lower, below the top inset.
Item {
    id: root

    required property WizardHeaderViewModel viewModel

    implicitHeight: Device.SafeInsets.top + row.implicitHeight

    WizardHeaderDesktopTemplate {
        id: row

        y: Device.SafeInsets.top
        width: root.width
        viewModel: root.viewModel
        verticalPadding: Spacing.Gap8
    }
}
