import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// One icon of an online page's toolbar. One that is not available is greyed and takes no taps.
ImageButtonEx {
    property bool isAvailable: true

    isEnabled: isAvailable
    isPrimaryFillColor: isAvailable
    size: Device.Icon24
    leftPadding: Spacing.Gap25; topPadding: Spacing.Gap20; rightPadding: Spacing.Gap25; bottomPadding: Spacing.Gap20
    backgroundColor: "transparent"
    svgFillColor: Theme.Neutral_Intensity600
    svgSecondaryFillColor: Theme.Neutral_Intensity300
    svgDisabledFillColor: Theme.Neutral_Intensity300
    svgDisabledBackgroundColor: "transparent"
    Tracking.track: true
}
