import QtQuick
import Tambrel.Theme

// An image that fills a bordered area, cropped as needed; a placeholder while there is none.
Rectangle {
    id: root

    property string source

    color: Theme.Transparent
    border.width: 1
    border.color: Theme.Neutral_Intensity300

    AppImage {
        objectName: "ImagePreviewName"
        anchors.fill: parent
        anchors.margins: root.border.width
        fillMode: Image.PreserveAspectCrop
        source: root.source || Icon.ThumbnailPlaceholder
    }
}
