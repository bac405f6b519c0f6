import QtQuick
import Tambrel.Pages

// A phone footer's side button centred in its cell and no wider than it, its caption on up to two lines.
FooterPhoneSideButton {
    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent.width)
    maxLines: 2
}
