import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// A row of the information page that opens a page: its caption in bold and a chevron at its end, the whole row one
// button.
ImageButtonEx {
    id: root

    padding: Spacing.Gap16
    leftPadding: Spacing.Gap18
    rightPadding: Spacing.Gap16 + Device.Icon24.width
    size: Qt.size(0, 0)
    layout: LayoutMode.CaptionRight
    captionFontFamily: Fonts.Bold
    captionFontSize: Device.ButtonText
    backgroundColor: "transparent"
    svgFillColor: Theme.Primary_Intensity500
    svgDisabledFillColor: Theme.Primary_Intensity500
    svgHoverColor: Theme.Neutral_Intensity800

    AppIcon {
        anchors.right: parent.right
        anchors.rightMargin: Spacing.Gap16
        anchors.verticalCenter: parent.verticalCenter
        size: Device.Icon24
        source: Icon.ChevronRight
        color: Theme.Primary_Intensity500
    }
}
