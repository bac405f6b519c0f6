import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// The first line of a dashboard card: the icon and the caption, both in the card's colour.
Item {
    id: root

    property string icon
    property string caption
    property color color
    property string iconObjectName
    property string captionObjectName

    implicitHeight: Math.max(image.height, label.implicitHeight)

    AppIcon {
        id: image

        objectName: root.iconObjectName
        anchors.verticalCenter: parent.verticalCenter
        size: Device.Icon24
        source: root.icon
        color: root.color
    }

    AppLabel {
        id: label

        objectName: root.captionObjectName
        anchors.verticalCenter: parent.verticalCenter
        x: image.width + 8
        width: root.width - x
        text: root.caption
        color: root.color
        font.family: Fonts.Medium
        font.pixelSize: Device.Body1
    }
}
