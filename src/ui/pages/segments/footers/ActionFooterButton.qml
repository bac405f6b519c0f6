import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// One button of an action footer: its text in the 400 shade of its colour style, on a grey that darkens when pressed.
SimpleButton {
    id: root

    property int colorStyle
    property int horizontalAlignment: Text.AlignLeft

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    leftPadding: Spacing.Gap16
    rightPadding: Spacing.Gap16
    topPadding: Spacing.Gap20
    bottomPadding: Spacing.Gap20
    normalBackgroundColor: "transparent"
    mouseoverBackgroundColor: Theme.Neutral_Intensity100
    pressedBackgroundColor: Theme.Neutral_Intensity200
    normalTextColor: Theme.Shade(colorStyle, ColorIntensity.Intensity400)
    Tracking.track: true

    contentItem: AppLabel {
        objectName: root.objectName + ".caption"
        text: root.text
        color: root.textColor
        font: root.font
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
    }
}
