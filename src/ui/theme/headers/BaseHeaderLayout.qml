import QtQuick
import Tambrel.Theme

// The plain header of a built-in page without its two buttons, which come from the folders above: a title between
// them, in one of four colour styles. Each button is an icon of 24 in a circle of 32, with a padding of 15.
Rectangle {
    id: root

    property int headerStyle: HeaderColorStyle.Primary
    property string titleText
    property alias navigationButton: navigationSlot.data
    property alias assistantButton: assistantSlot.data

    // For the navigation button.
    readonly property color navigationBackgroundColor: pick(Theme.Primary_Intensity500, Theme.Neutral_Intensity100,
                                                            Theme.Neutral_IntensityX900, Theme.Neutral_Intensity800)
    readonly property color navigationIconColor: pick(Theme.Neutral_Intensity900, Theme.Neutral_Intensity900,
                                                      Theme.Neutral_Intensity600, Theme.Neutral_Intensity500)

    function pick(primary: color, white: color, black: color, clear: color): color {
        switch (headerStyle) {
        case HeaderColorStyle.White: return white;
        case HeaderColorStyle.Black: return black;
        case HeaderColorStyle.Transparent: return clear;
        default: return primary;
        }
    }

    objectName: "header"
    implicitHeight: Device.SafeInsets.top + Math.max(navigationSlot.height - 6, title.implicitHeight)
    // The white style is the page's own surface, which a dark theme darkens.
    color: pick(Theme.Primary_Intensity400, Theme.General_IntensityWhiteX1, Theme.General_IntensityBlack, "transparent")

    Item {
        id: navigationSlot

        x: Device.SafeInsets.left + 1
        anchors.verticalCenter: title.verticalCenter
        width: Device.Icon24.width + 38
        height: Device.Icon24.height + 38
    }

    AppLabel {
        id: title

        objectName: "title"
        anchors {
            left: navigationSlot.right; leftMargin: -Spacing.Gap9
            right: assistantSlot.left; rightMargin: -Spacing.Gap9
            top: root.top; topMargin: Device.SafeInsets.top
            bottom: root.bottom
        }
        text: root.titleText
        color: root.pick(Theme.General_IntensityWhite, Theme.General_IntensityBlackX1, Theme.General_IntensityWhite,
                         "transparent")
        font.pixelSize: Device.Body2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.Heading
    }

    Item {
        id: assistantSlot

        x: root.width - width - Device.SafeInsets.right - 1
        y: navigationSlot.y
        width: navigationSlot.width
        height: navigationSlot.height
    }
}
