pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The title, the description, the tables 30 apart and the footer at the card's end.
Column {
    id: root

    required property TableElementViewModel viewModel

    objectName: viewModel.Id

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
    }
    // The title's distance to what follows goes with the title: a card without one starts with its text.
    Item {
        width: 1
        height: root.viewModel.Title.Caption.IsVisible ? 20 : 0
    }
    FullTextLabel {
        objectName: "description"
        width: root.width
        visible: root.viewModel.HasDescription
        bottomPadding: root.viewModel.DescriptionBottomMargin
        text: root.viewModel.Description
        color: Theme.Neutral_Intensity600
        font.pixelSize: Device.Body1
    }
    Column {
        objectName: "tables"
        width: root.width
        spacing: Spacing.Gap30

        Repeater {
            model: root.viewModel.Tables

            ViewHost {
                width: root.width
                viewTemplate: TableControl {}
            }
        }
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
