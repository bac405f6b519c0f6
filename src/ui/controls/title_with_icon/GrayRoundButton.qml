import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The round grey icon button of element cards: `GrayRoundButton { primaryImageSource: ...; tapCommand: ... }`.
ImageButtonEx {
    id: root

    // How far past its disk a tap still reaches it, without taking more room in its layout: the disk alone is small for
    // a finger. A row of them set close together takes less.
    property real tapMarginX: Spacing.Gap15
    property real tapMarginY: Spacing.Gap15

    size: Device.Icon24
    svgPadding: Spacing.Gap4
    isBackgroundCircular: true
    backgroundColor: Theme.Neutral_Intensity100
    svgHoverColor: Theme.Neutral_Intensity200
    svgTappedColor: Theme.Neutral_Intensity300
    // Darker than the usual 600, which gives a grey icon on the grey disk too little contrast.
    svgFillColor: Theme.Neutral_Intensity900
    // One that has nothing to run keeps its disk and fades its icon.
    svgDisabledBackgroundColor: backgroundColor
    svgDisabledFillColor: Theme.Neutral_Intensity400
    containmentMask: QtObject {
        function contains(point: point): bool {
            return point.x >= -root.tapMarginX && point.x <= root.width + root.tapMarginX
                   && point.y >= -root.tapMarginY && point.y <= root.height + root.tapMarginY;
        }
    }
}
