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
    svgRightPadding: 8
    leftPadding: 16
    topPadding: 11
    rightPadding: 16
    bottomPadding: 11
    captionFontSize: Device.ButtonText
    layout: LayoutMode.CaptionRight
    Tracking.track: true
}
