import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// An entry of the phone's bottom bar: the caption below the icon when the phone stands upright, beside it when it
// lies on its side.
MainMenuEntryButton {
    readonly property bool portrait: Device.IsOrientationPortrait

    leftPadding: Spacing.Gap8
    rightPadding: Spacing.Gap8
    topPadding: portrait ? Spacing.Gap7 : Spacing.Gap12
    bottomPadding: portrait ? Spacing.Gap7 : Spacing.Gap12
    svgPadding: portrait ? Spacing.Gap3 : 0
    layout: portrait ? LayoutMode.CaptionBelow : LayoutMode.CaptionRightCentered
}
