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
        leftPadding: 16
        svgLeftPadding: 8
        svgTopPadding: 14
        svgRightPadding: 12
        svgBottomPadding: 14
        tapCommand: root.viewModel.Command
        Tracking.track: true
    }
}
