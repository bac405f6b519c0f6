import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A side button in the row of a large screen's footer: its caption beside the icon while the footer is full, the icon
// alone otherwise.
FooterSideButton {
    property bool isFull

    anchors.verticalCenter: parent.verticalCenter
    layout: isFull ? LayoutMode.CaptionRight : LayoutMode.CaptionNotShown
    svgPadding: 0
    svgRightPadding: isFull ? Spacing.Gap8 : 0
    padding: Spacing.Gap8
}
