import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// What every main-menu entry is: its icon over its caption, in the accent colour while it is the active one. A caption
// wraps between its words, and what does not fit ends in an ellipsis; a screen reader says it whole.
ImageButtonEx {
    id: root

    required property MainMenuEntry viewModel
    // Tells a screen reader whether the menu that the entry opens is open; nothing for an entry that opens none.
    readonly property var accessibleExpanded: viewModel.OpensMenu ? viewModel.IsMenuOpen : undefined

    objectName: viewModel.Id
    primaryImageSource: viewModel.ImageSource
    size: Device.Icon24
    isPrimaryFillColor: viewModel.IsActive
    caption: lines.text
    captionFontSize: Device.MicroLabel
    tapCommand: viewModel.ShowCommand
    svgFillColor: Theme.AppFrame_Accent
    svgSecondaryFillColor: Theme.Neutral_Intensity600
    svgDisabledFillColor: svgSecondaryFillColor
    // The frame is black in both themes, so the highlight is a dark grey that does not follow the theme: the accent
    // and the grey captions stay readable on it.
    svgHoverColor: Theme.Neutral_IntensityX900
    svgTappedColor: Theme.Neutral_Intensity700
    backgroundColor: "transparent"
    Tracking.track: true
    Accessible.name: viewModel.Caption
    // The page on show is the menu's selected entry.
    Accessible.selectable: true
    Accessible.selected: viewModel.IsActive

    CaptionLines {
        id: lines

        caption: root.viewModel.Caption
        font.family: Fonts.Medium
        font.pixelSize: root.captionFontSize
        width: root.layout === LayoutMode.CaptionBelow
               ? root.availableWidth
               : root.availableWidth - root.svgLeftPadding - root.size.width - root.svgRightPadding
        maxLines: root.maxLines
    }
}
