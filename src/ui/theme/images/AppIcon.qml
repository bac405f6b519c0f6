import QtQuick
import Tambrel.Theme

// An icon in the text colour: `AppIcon { source: Icon.Close; size: Device.Icon20 }`.
AppImage {
    property size size: Device.Icon24

    implicitWidth: size.width
    implicitHeight: size.height
    color: Theme.Neutral_Intensity900
}
