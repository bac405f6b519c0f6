import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The customer and engineer signature edit: its title, then the engineer's name and signature, then the customer's.
// A signer that the page does not give shows nothing.
Column {
    id: root

    required property SignatureEditViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap8

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.TitleWithIcon
    }
    SignatureSignerView {
        width: root.width
        signer: root.viewModel.SignatureEngineer
        role: "engineer"
        nameHint: Texts.general("SignatureEngineerNameLabel")
        padHint: Texts.general("SignatureEngineerPadLabel")
        captureCommand: root.viewModel.GetSignatureImageEngineer
        isEnabled: root.viewModel.IsEnabled
    }
    SignatureSignerView {
        width: root.width
        signer: root.viewModel.SignatureCustomer
        role: "customer"
        nameHint: Texts.general("SignatureCustomerNameLabel")
        padHint: Texts.general("SignatureCustomerPadLabel")
        captureCommand: root.viewModel.GetSignatureImageCustomer
        isEnabled: root.viewModel.IsEnabled
    }
}
