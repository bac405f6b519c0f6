import QtQuick
import Tambrel.Theme

// The outline of an input that stands outside an edit frame.
Rectangle {
    property bool isFocused
    property bool isHovered

    radius: 4
    color: Theme.General_IntensityWhiteX1
    border.width: isFocused ? 2 : 1
    border.color: isFocused ? Theme.Primary_Intensity500
                : isHovered ? Theme.Neutral_Intensity600 : Theme.Neutral_Intensity400
}
