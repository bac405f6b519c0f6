import QtQuick
import Tambrel.Theme

// Tells whether a mouse or a pen is over its parent. A finger never hovers, so no highlight stays behind after a tap.
HoverHandler {
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
}
