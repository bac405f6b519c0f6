import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// Tags side by side, wrapping into further rows: `SimpleTagsArea { tags: root.viewModel.Tags }`. Hidden without tags.
Flow {
    id: root

    // Of SimpleTagViewModel.
    property ObjectListModel tags

    spacing: Spacing.Gap8
    visible: repeater.count > 0

    Repeater {
        id: repeater

        model: root.tags
        ViewHost { viewTemplate: SimpleTag {} }
    }
}
