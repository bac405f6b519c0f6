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
        topPadding: Spacing.Gap12
        bottomPadding: Spacing.Gap12
        svgRightPadding: Spacing.Gap10
        layout: LayoutMode.CaptionRightCentered
        size: Device.Icon20
        caption: root.viewModel.Caption
        captionFontSize: Device.ButtonText
        captionFontFamily: Fonts.Bold
        primaryImageSource: root.viewModel.ImageButtonViewModel.Source
        tapCommand: root.viewModel.ImageButtonViewModel.CommandAsync
        backgroundColor: Theme.Neutral_Intensity100
        cornerRadius: 8
        svgFillColor: Theme.Primary_Intensity500
        svgHoverColor: Theme.Neutral_Intensity200
        svgTappedColor: Theme.Neutral_Intensity300
        Tracking.track: true
    }
}
