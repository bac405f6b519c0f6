import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// A title, the description under it, the edit and the footer at the card's end.
Column {
    id: root

    required property InlineEditElementViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap8

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
    }
    FullTextLabel {
        objectName: "description"
        width: root.width
        visible: root.viewModel.HasDescription
        text: root.viewModel.Description
        font.pixelSize: Device.Body1
    }
    ViewHost {
        objectName: "edit"
        width: root.width
        viewModel: root.viewModel.EditViewModel
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
