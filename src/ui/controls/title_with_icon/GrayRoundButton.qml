import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The round grey icon button of element cards: `GrayRoundButton { primaryImageSource: ...; tapCommand: ... }`.
ImageButtonEx {
    size: Device.Icon24
    svgPadding: Spacing.Gap5
    isBackgroundCircular: true
    backgroundColor: Theme.Neutral_Intensity100
    svgHoverColor: Theme.Neutral_Intensity200
    svgTappedColor: Theme.Neutral_Intensity300
    svgFillColor: Theme.Neutral_Intensity900
    // One that has nothing to run keeps its disk and fades its icon.
    svgDisabledBackgroundColor: backgroundColor
    svgDisabledFillColor: Theme.Neutral_Intensity400
}
