import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// One line: the caption in a muted grey, a gap and the value.
ElementFooterFrame {
    id: root

    required property CaptionValueFooterViewModel viewModel

    objectName: "captionValueFooter"

    FullTextLabel {
        objectName: "captionValuePair"
        width: parent.width
        leftPadding: Spacing.Gap16
        topPadding: Spacing.Gap12
        rightPadding: Spacing.Gap12
        bottomPadding: Spacing.Gap12
        font.pixelSize: Device.Caption
        textFormat: Text.StyledText
        text: root.viewModel.Markup(root.viewModel.Caption.Text, Theme.Neutral_Intensity700, root.viewModel.Value.Text,
                                    Theme.Neutral_Intensity900)
        Accessible.name: root.viewModel.Caption.Text + " " + root.viewModel.Value.Text
    }
}
