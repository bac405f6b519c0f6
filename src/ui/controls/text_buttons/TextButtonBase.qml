import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// What the primary and the secondary text button share: a width within bounds, and colours from the theme.
BaseButton {
    property int mode: TextButtonMode.ByColorStyle
    // Values of ApplicationStyle for TextButtonMode.ByExplicit, which the primary button alone follows.
    property int primaryColorNormal: ApplicationStyle.Transparent
    property int primaryColorMouseover: ApplicationStyle.Transparent
    property int primaryColorPress: ApplicationStyle.Transparent
    property int primaryColorDisabled: ApplicationStyle.Transparent
    property int secondaryColor: ApplicationStyle.Transparent
    // The maximum wins over the minimum.
    property real minWidth
    property real maxWidth: Infinity

    // A shade of the button's colour style.
    function shade(intensity: int): color {
        return Theme.Shade(colorStyle, intensity);
    }

    // Black, unless the fill is dark, as the light shades are in a dark theme.
    function readableOn(fill: color): color {
        return 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b < 0.4 ? "white" : "black";
    }

    implicitWidth: Math.min(Math.max(Math.ceil(implicitContentWidth) + leftPadding + rightPadding, minWidth), maxWidth)
}
