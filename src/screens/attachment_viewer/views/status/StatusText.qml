import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A white line of a status, centred, that wraps.
FullTextLabel {
    width: parent.width
    color: Theme.General_IntensityWhite
    horizontalAlignment: Text.AlignHCenter
}
