import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// Tags side by side, wrapping into further rows: `SimpleTagsArea { tags: root.viewModel.Tags }`. Hidden without tags.
KorvidFlexLayout {
    id: root

    // Of SimpleTagViewModel.
    property ObjectListModel tags

    columnSpacing: Spacing.Gap14
    rowSpacing: Spacing.Gap2
    visible: repeater.count > 0

    Repeater {
        id: repeater

        model: root.tags
        ViewHost { viewTemplate: SimpleTag {} }
    }
}
