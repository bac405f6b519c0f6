import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A button of the quick action bar: an icon in the frame's accent colour with its caption beside it.
ImageButtonEx {
    id: root

    size: Device.Icon24
    svgFillColor: Theme.AppFrame_Accent
    svgHoverColor: Theme.Neutral_Intensity800
    svgTappedColor: Theme.Neutral_Intensity700
    backgroundColor: "transparent"
    svgRightPadding: Spacing.Gap8
    leftPadding: Spacing.Gap16
    topPadding: Spacing.Gap11
    rightPadding: Spacing.Gap16
    bottomPadding: Spacing.Gap11
    captionFontSize: Device.ButtonText
    layout: LayoutMode.CaptionRight
    Tracking.track: true
}
