import QtQuick
import Tambrel.Pages

// A phone footer's side button centred in its cell and no wider than it, its caption on up to two lines. Where its
// row asks for it, it fills its cell but for its margins: as high as the cell, and upright as wide.
FooterPhoneSideButton {
    property real marginLeft: 0
    property real marginRight: 0
    property bool fillsCell: false

    readonly property real room: parent.width - marginLeft - marginRight

    anchors.centerIn: parent
    anchors.horizontalCenterOffset: (marginLeft - marginRight) / 2
    width: fillsCell && isPortrait ? room : Math.min(implicitWidth, room)
    height: fillsCell ? parent.height : implicitHeight
    maxLines: 2
}
