import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A card of the page's colour with an outline and a small shadow, such as an attachment's tile.
ShadowContentView {
    color: Theme.General_IntensityWhiteX1
    elevation: 2
    borderWidth: 1
    defaultBorderColorStyle: ApplicationStyle.General_IntensityOutline
    // That of every element card.
    radius: 4
}
