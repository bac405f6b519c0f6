import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// Two titles on one line, each in its own colour; the second is cut at the end when the line is too short. Shown
// while either of them is.
Item {
    id: root

    property LabelViewModel first
    property LabelViewModel second
    property color firstColor
    property color secondColor
    property real fontSize: Device.Caption

    visible: (first?.IsVisible ?? false) || (second?.IsVisible ?? false)
    implicitWidth: firstLabel.implicitWidth + secondLabel.implicitWidth
    implicitHeight: Math.max(firstLabel.implicitHeight, secondLabel.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: firstLabel.text + secondLabel.text

    AppLabel {
        id: firstLabel

        width: Math.min(implicitWidth, root.width)
        text: root.first?.Text ?? ""
        color: root.firstColor
        font.pixelSize: root.fontSize
    }

    AppLabel {
        id: secondLabel

        x: firstLabel.width
        width: Math.max(0, root.width - firstLabel.width)
        // A text of no width is not cut but drawn whole, over what follows the line.
        visible: width > 0
        text: root.second?.Text ?? ""
        color: root.secondColor
        font.pixelSize: root.fontSize
    }
}
