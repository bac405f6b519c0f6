import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A footer's primary action as a round icon button in the colours that its view-model chooses.
ImageButtonEx {
    property ImageButtonExViewModel button

    objectName: "primaryAction"
    Accessible.name: button?.Caption ?? ""
    size: Device.Icon24
    isBackgroundCircular: true
    isPrimaryFillColor: true
    primaryImageSource: button?.Source ?? ""
    backgroundColor: Theme.Color(button?.StyleNormal ?? ApplicationStyle.Transparent)
    svgTappedColor: Theme.Color(button?.StylePress ?? ApplicationStyle.Transparent)
    svgHoverColor: Theme.Color(button?.StyleMouseover ?? ApplicationStyle.Transparent)
    svgFillColor: Theme.Color(button?.StyleFill ?? ApplicationStyle.Transparent)
    svgDisabledBackgroundColor: backgroundColor
    svgDisabledFillColor: svgFillColor
    tapCommand: button?.CommandAsync ?? null
}
