import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A side button of a phone footer: its caption below the icon in portrait, beside it in landscape.
FooterSideButton {
    property bool isPortrait: Device.IsOrientationPortrait

    layout: isPortrait ? LayoutMode.CaptionBelow : LayoutMode.CaptionRight
    svgLeftPadding: isPortrait ? Spacing.Gap26 : 0
    svgTopPadding: 0
    svgRightPadding: isPortrait ? Spacing.Gap26 : Spacing.Gap8
    svgBottomPadding: isPortrait ? Spacing.Gap6 : 0
    leftPadding: isPortrait ? Spacing.Gap8 : Spacing.Gap16
    rightPadding: isPortrait ? Spacing.Gap8 : Spacing.Gap16
    topPadding: isPortrait ? 0 : Spacing.Gap12
    bottomPadding: isPortrait ? 0 : Spacing.Gap12
}
