import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A property list or table: the title with its icon, the caption/value rows in the layout that they name, and the
// footer at the card's end.
Column {
    id: root

    required property ElementWithPropertiesViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap12
    // A card that takes taps is read by its title.
    Accessible.name: viewModel.Title?.Caption.Text ?? ""

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
    }
    ViewHost {
        width: root.width
        visible: root.viewModel.Properties !== null
        viewModel: root.viewModel.Properties
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
