import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// What both items show below their heading: the tags, the caption/value rows and the footer.
Column {
    id: root

    required property BaseItemElementViewModel viewModel

    TagsArea {
        objectName: "tagsArea"
        width: root.width
        topPadding: 16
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
