import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The title with its icon, a plain text, the tags side by side in as many rows as they need, and the footer. The text
// keeps its distance to the tags only where there are tags.
Column {
    id: root

    required property TagElementViewModel viewModel

    objectName: viewModel.Id

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
    }
    Item {
        width: 1
        height: root.viewModel.Title.Caption.IsVisible ? 20 : 0
    }
    FullTextLabel {
        objectName: "description"
        width: root.width
        visible: root.viewModel.HasDescription
        text: root.viewModel.Description
        color: Theme.Neutral_Intensity900
        font.pixelSize: Device.Body1
    }
    Item {
        objectName: "descriptionMargin"
        width: 1
        height: root.viewModel.HasDescription && root.viewModel.IsTagListVisible ? 20 : 0
    }
    Flow {
        objectName: "tags"
        width: root.width
        spacing: Spacing.Gap8
        visible: root.viewModel.IsTagListVisible

        Repeater {
            model: root.viewModel.Tags
            ViewHost { viewTemplate: Tag {} }
        }
    }
    Item {
        width: 1
        height: root.viewModel.FooterViewModel !== null ? 12 : 0
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
