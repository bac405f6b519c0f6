import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A full-width button with the caption at its left and a chevron after it.
ElementFooterFrame {
    id: root

    required property ShowDetailsFooterViewModel viewModel

    objectName: "showDetailsFooter"

    ImageButtonEx {
        objectName: "showDetailsFooterButton"
        width: parent.width
        primaryImageSource: Icon.ChevronRight
        size: Device.Icon24
        svgFillColor: Theme.Primary_Intensity400
        backgroundColor: "transparent"
        svgHoverColor: Theme.Neutral_Intensity100
        caption: root.viewModel.Caption ?? ""
        captionFontSize: Device.ButtonText
        captionFontFamily: Fonts.Bold
        layout: LayoutMode.CaptionLeft
        leftPadding: Spacing.Gap16
        svgLeftPadding: Spacing.Gap8
        svgTopPadding: Spacing.Gap14
        svgRightPadding: Spacing.Gap12
        svgBottomPadding: Spacing.Gap14
        tapCommand: root.viewModel.Command
        Tracking.track: true
    }
}
