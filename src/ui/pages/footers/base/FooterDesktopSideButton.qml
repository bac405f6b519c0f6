import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A side button in the row of a large screen's footer: its caption beside the icon while the footer is full, the icon
// alone otherwise, when the caption is still what a screen reader says.
FooterSideButton {
    property bool isFull
    required property string fullCaption

    anchors.verticalCenter: parent.verticalCenter
    caption: isFull ? fullCaption : ""
    description: fullCaption
    layout: isFull ? LayoutMode.CaptionRight : LayoutMode.CaptionNotShown
    svgPadding: 0
    svgRightPadding: isFull ? Spacing.Gap8 : 0
    padding: Spacing.Gap8
}
