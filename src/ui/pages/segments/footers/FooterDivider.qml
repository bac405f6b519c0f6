import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The thin line across the top of an element footer, 18 below the card's content.
Item {
    implicitHeight: 19

    Rectangle {
        y: 18
        width: parent.width
        height: 1
        color: Theme.Neutral_Intensity300
    }
}
