import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The title, the tiles in as many columns as fit (one row of them when compact), and the footer.
Column {
    id: root

    required property TileElementViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap12

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
        visible: root.viewModel.Title.Caption.IsVisible
    }

    TileLayout {
        objectName: "tiles"
        width: root.width
        columnSpacing: Spacing.Gap16
        rowSpacing: Spacing.Gap16
        isCompact: root.viewModel.Compact

        Repeater {
            model: root.viewModel.Tiles
            ViewHost { viewTemplate: TileView {} }
        }
    }

    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
