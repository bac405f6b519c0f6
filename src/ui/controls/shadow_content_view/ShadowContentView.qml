import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A raised surface: a shadow that deepens with `elevation`, and a border in a colour of the theme. Give it a colour,
// since a transparent surface casts no shadow.
Rectangle {
    id: root

    property real elevation
    property real borderWidth
    // Values of ApplicationStyle, or -1 for none, which draws no border colour. `currentBorderColorStyle` takes each
    // new `defaultBorderColorStyle`, and may be set in between for a passing look.
    property int defaultBorderColorStyle: -1
    property int currentBorderColorStyle: -1
    // A view that drives `currentBorderColorStyle` by its own states turns this off.
    property bool followsDefaultBorderColorStyle: true

    function takeDefaultBorderColorStyle() {
        if (followsDefaultBorderColorStyle)
            currentBorderColorStyle = defaultBorderColorStyle;
    }

    color: "transparent"
    border.width: borderWidth
    border.color: currentBorderColorStyle >= 0 ? Theme.Color(currentBorderColorStyle) : "transparent"
    onDefaultBorderColorStyleChanged: takeDefaultBorderColorStyle()
    Component.onCompleted: takeDefaultBorderColorStyle()

    Shadow {
        elevation: root.elevation
        radius: root.radius
    }
}
