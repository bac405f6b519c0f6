import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The signer's name over the signature area; the pad opens only once the name is valid.
Column {
    id: root

    required property SignatureEdit2ViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap8

    TextEditView {
        objectName: "nameInput"
        width: root.width
        viewModel: root.viewModel.TextEditViewModel
    }
    ViewHost {
        objectName: "signatureDisplay"
        width: root.width
        viewModel: root.viewModel.SignatureEditViewModel
    }
}
