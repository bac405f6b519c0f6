import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// An attachment that is on the server only.
StatusLayers {
    id: root

    required property RemoteViewModel viewModel

    objectName: "remoteFileView"
    thumbnailPath: viewModel.ThumbnailPath

    AppImage {
        objectName: "remoteImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 128
        height: 128
        source: Icon.SpheresQuestion
    }

    StatusText {
        objectName: "dummyText"
        x: 32
        width: parent.width - 64
        text: root.viewModel.Text
        font.pixelSize: Device.Headline2
    }
}
