import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A button of the edit toolbar, which leaves the focus with the edit unless Tab brings it here.
ImageButtonEx {
    height: 47
    focusPolicy: Qt.TabFocus
    backgroundColor: "transparent"
    svgDisabledBackgroundColor: "transparent"
    svgFillColor: Theme.Primary_Intensity400
    captionFontFamily: Fonts.Bold
    captionFontSize: Device.ButtonText
}
