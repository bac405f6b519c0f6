import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A neutral icon button at a footer's side, over one of the footer's button view-models. It hands itself to the
// command, so that a menu opens at it.
ImageButtonEx {
    property ImageButtonExViewModel button

    size: Device.Icon24
    captionFontSize: Device.MicroLabel
    svgFillColor: Theme.Neutral_Intensity600
    svgDisabledFillColor: Theme.Neutral_Intensity300
    backgroundColor: "transparent"
    svgDisabledBackgroundColor: "transparent"
    maxLines: 1
    tapCommand: button?.CommandAsync ?? null
}
