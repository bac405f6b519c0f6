import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A side button of the navigation footer on a phone, without the room around the icon that other footers give it.
FooterPhoneCellButton {
    svgLeftPadding: 0
    svgRightPadding: isPortrait ? 0 : Spacing.Gap8
    svgBottomPadding: 0
}
