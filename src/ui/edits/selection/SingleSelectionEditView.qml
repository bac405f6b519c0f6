import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A single-selection edit: its options as chips, radio buttons, a checkbox or a dropdown, whichever view belongs to
// the style's view-model. A new view-model of the same style keeps the view.
Item {
    id: root

    required property SingleSelectionEditViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: host.implicitHeight

    ViewHost {
        id: host

        width: root.width
        viewModel: root.viewModel.StyleViewModel
    }
}
