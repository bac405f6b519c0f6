import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// What both items show below their heading: the tags, the caption/value rows and the footer.
Column {
    id: root

    required property BaseItemElementViewModel viewModel

    // The space above the tags.
    Item {
        width: root.width
        height: 16
        visible: root.viewModel.IsTagListVisible
    }

    TagsArea {
        width: root.width
        tags: root.viewModel.Tags
        visible: root.viewModel.IsTagListVisible
    }

    ViewHost {
        width: root.width
        viewModel: root.viewModel.Properties
    }

    ViewHost {
        width: root.width
        viewModel: root.viewModel.FooterViewModel
    }
}
