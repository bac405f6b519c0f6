import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// An entry of the phone's bottom bar: the caption below the icon when the phone stands upright, beside it when it
// lies on its side.
MainMenuEntryButton {
    readonly property bool portrait: Device.IsOrientationPortrait

    leftPadding: 8
    rightPadding: 8
    topPadding: portrait ? 7 : 12
    bottomPadding: portrait ? 7 : 12
    svgPadding: portrait ? 3 : 0
    layout: portrait ? LayoutMode.CaptionBelow : LayoutMode.CaptionRightCentered
}
