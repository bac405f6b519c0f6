import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A side button of a phone footer: its caption below the icon in portrait, beside it in landscape.
FooterSideButton {
    property bool isPortrait: Device.IsOrientationPortrait

    layout: isPortrait ? LayoutMode.CaptionBelow : LayoutMode.CaptionRight
    svgLeftPadding: isPortrait ? 26 : 0
    svgTopPadding: 0
    svgRightPadding: isPortrait ? 26 : 8
    svgBottomPadding: isPortrait ? 6 : 0
    leftPadding: isPortrait ? 8 : 16
    rightPadding: isPortrait ? 8 : 16
    topPadding: isPortrait ? 0 : 12
    bottomPadding: isPortrait ? 0 : 12
}
