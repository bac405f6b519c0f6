import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A file that the viewer cannot show, and which one it is.
StatusLayers {
    id: root

    required property UnsupportedViewModel viewModel

    objectName: "unsupportedFileView"
    thumbnailPath: viewModel.ThumbnailPath
    keepsToSafeArea: false

    AppIcon {
        objectName: "unknownImage"
        anchors.horizontalCenter: parent.horizontalCenter
        size: Qt.size(96, 96)
        source: Icon.Error
        color: Theme.General_IntensityWhite
    }

    StatusText {
        objectName: "unknownFileType"
        text: Texts.general("AttachmentViewer_Unsupported")
        font.pixelSize: Device.Headline2
    }

    StatusText {
        objectName: "unknownText"
        text: root.viewModel.Text
        font.pixelSize: Device.SmallText
    }

    StatusText {
        objectName: "unknownFileTypeExtended"
        text: Texts.general("AttachmentViewer_Unsupported_Extended")
        font.pixelSize: Device.SmallText
    }
}
