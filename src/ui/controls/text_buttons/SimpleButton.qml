import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A flat, square button whose colours are given directly. A state without colours keeps the normal ones.
BaseButton {
    property color normalBackgroundColor: "transparent"
    property color normalTextColor: Theme.Neutral_Intensity900
    property color mouseoverBackgroundColor: normalBackgroundColor
    property color mouseoverTextColor: normalTextColor
    property color pressedBackgroundColor: normalBackgroundColor
    property color pressedTextColor: normalTextColor
    property color disabledBackgroundColor: normalBackgroundColor
    property color disabledTextColor: normalTextColor

    backgroundColor: byState(normalBackgroundColor, mouseoverBackgroundColor, pressedBackgroundColor,
                             disabledBackgroundColor)
    textColor: byState(normalTextColor, mouseoverTextColor, pressedTextColor, disabledTextColor)
    cornerRadius: 0
    font.pixelSize: Device.ButtonText
}
