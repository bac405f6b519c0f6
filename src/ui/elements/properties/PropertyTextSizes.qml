import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The font sizes of a property's caption and value for a list style, "small", "medium" or "large" with letter case
// counting. Any other style, or none, leaves both at the body size.
QtObject {
    property string style

    readonly property int caption: style === "small" || style === "medium" ? Device.Label : Device.Body1
    readonly property int value: style === "small" ? Device.Caption
                                 : style === "large" ? Device.Headline3 : Device.Body1
    // The table list sets its values on a scale of their own, under captions that keep one size.
    readonly property int tableListValue: style === "small" ? Device.SmallText : value
}
