import QtQuick
import Tambrel.Pages
import Tambrel.Controls
import Tambrel.Theme

// The round grey action button of a simple header on a desktop or a phone held sideways. It passes itself to its
// command, so that a menu opens beside it.
GrayRoundButton {
    id: root

    property ImageButtonExViewModel button

    objectName: "action"
    svgPadding: Spacing.Gap4
    svgFillColor: Theme.Color(button?.ApplicationStyle ?? ApplicationStyle.Neutral_Intensity600)
    primaryImageSource: button?.Source ?? ""
    tapCommand: button?.CommandAsync ?? null
    visible: button?.IsVisible ?? true
    Tracking.track: true
}
