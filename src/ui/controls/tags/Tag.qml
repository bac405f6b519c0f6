import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A tag that can be tapped: a chip with an icon and a caption, which darkens under the pointer and takes the keyboard
// if it has an action.
ImageButtonEx {
    id: root

    required property TagViewModel viewModel

    objectName: viewModel.Id
    caption: viewModel.Caption
    captionFontFamily: Fonts.Medium
    captionFontSize: Device.SmallText
    primaryImageSource: viewModel.PrimaryImageSource
    size: primaryImageSource ? Device.Icon16 : Qt.size(0, 0)
    svgPadding: 0
    svgRightPadding: primaryImageSource ? Spacing.Gap4 : 0
    layout: LayoutMode.CaptionRight
    leftPadding: Spacing.Gap10
    topPadding: Spacing.Gap10
    rightPadding: Spacing.Gap12
    bottomPadding: Spacing.Gap10
    cornerRadius: 4
    backgroundColor: Theme.Color(viewModel.BackgroundColor)
    svgHoverColor: Theme.Color(viewModel.HoverColor)
    svgTappedColor: Theme.Color(viewModel.TappedColor)
    svgFillColor: Theme.Color(viewModel.ForegroundColor)
    tapCommand: viewModel.Command
    focusPolicy: viewModel.HasAction ? Qt.TabFocus : Qt.NoFocus
    // Qt 6.4 tells a screen reader that every button is one, whatever role it is given: a tag that runs nothing
    // leaves the button out, and its caption's label stands in its place.
    Accessible.ignored: !viewModel.HasAction
}
