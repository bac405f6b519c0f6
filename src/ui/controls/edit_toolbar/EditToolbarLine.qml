import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The line between the edit toolbar's buttons, and above them.
Rectangle {
    width: 1
    height: 47
    color: Theme.Neutral_Intensity300
}
