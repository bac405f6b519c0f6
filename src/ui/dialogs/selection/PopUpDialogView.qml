import QtQuick
import Tambrel.Dialogs
import Tambrel.Theme

// A selection dialog over the window. Wide screens put the cancel button to the left of the options, narrow ones
// stack every button in one column. A click beside the card cancels.
PopupView {
    id: root

    required property PopUpDialogViewModel viewModel
    readonly property bool isSpacious: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop

    objectName: "popUpDialog.popup"
    popup: viewModel
    Accessible.name: viewModel.Title || viewModel.Message

    PopUpDialogViewSpacious {
        viewModel: root.viewModel
        page: root
        active: root.isSpacious
    }

    PopUpDialogViewCompact {
        viewModel: root.viewModel
        page: root
        active: !root.isSpacious
    }
}
