import QtQuick
import Tambrel.Controls
import Tambrel.Elements

// A person found by a search: the contact entry alone, whose card runs the element's action.
Column {
    id: root

    required property SearchContactElementViewModel viewModel

    objectName: viewModel.Id

    UiContactEntryView {
        width: root.width
        viewModel: root.viewModel.ContactEntryViewModel
    }
}
