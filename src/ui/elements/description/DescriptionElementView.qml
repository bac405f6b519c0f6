import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A heading above the title with its icon, the text under them with all its lines (a long one a portion at a time),
// and the footer at the card's end, each right under the one before but the heading, which keeps a little room. Both
// texts are plain, as the script gives them.
Column {
    id: root

    required property DescriptionElementViewModel viewModel

    objectName: viewModel.Id

    FullTextLabel {
        objectName: "heading"
        width: root.width
        visible: root.viewModel.HasHeading
        bottomPadding: Spacing.Gap4
        text: root.viewModel.Heading.Text
        color: Theme.Neutral_Intensity600
        font.pixelSize: Device.Headline4
    }
    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
    }
    LongTextLabel {
        objectName: "description"
        width: root.width
        visible: root.viewModel.HasDescription
        text: root.viewModel.Description.Text
        font.family: Fonts.Regular
        font.pixelSize: Device.Body1
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
