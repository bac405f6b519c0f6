import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A picture, as large as fits, in its own proportions.
Item {
    id: root

    required property ImageViewModel viewModel

    objectName: "imageViewer"

    AppImage {
        objectName: "attachmentImage"
        anchors.fill: parent
        anchors.margins: Spacing.Gap16
        fillMode: Image.PreserveAspectFit
        source: root.viewModel.FilePath
    }
}
