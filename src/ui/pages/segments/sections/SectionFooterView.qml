import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A section's footer: one full-width button with its icon and caption.
Item {
    id: root

    required property SectionFooterViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: button.implicitHeight

    ImageButtonEx {
        id: button

        objectName: "action"
        width: root.width
        // The icon's padding alone gives the row its height: 35 above and below, 10 before the caption.
        svgTopPadding: Spacing.Gap35
        svgRightPadding: Spacing.Gap10
        svgBottomPadding: Spacing.Gap35
        layout: LayoutMode.CaptionRightCentered
        size: Device.Icon20
        caption: root.viewModel.Caption
        captionFontSize: Device.ButtonText
        captionFontFamily: Fonts.Bold
        primaryImageSource: root.viewModel.ImageButtonViewModel.Source
        tapCommand: root.viewModel.ImageButtonViewModel.CommandAsync
        backgroundColor: Theme.Neutral_Intensity100
        svgFillColor: Theme.Primary_Intensity500
        svgHoverColor: Theme.Neutral_Intensity200
        svgTappedColor: Theme.Neutral_Intensity300
        Tracking.track: true
    }
}
