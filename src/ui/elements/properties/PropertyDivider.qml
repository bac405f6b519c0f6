import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The line under a row of a table layout.
Rectangle {
    implicitHeight: 1
    color: Theme.Neutral_Intensity300
}
