import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A failed download: what went wrong, and whether it is tried again.
StatusLayers {
    id: root

    required property ErrorViewModel viewModel

    objectName: "errorView"
    thumbnailPath: viewModel.ThumbnailPath

    AppImage {
        objectName: "errorImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 128
        height: 128
        source: root.viewModel.IsPermanent ? Icon.SpheresDeviceError : Icon.SpheresCloudDownloadError
    }

    StatusText {
        objectName: "errorMessage"
        text: root.viewModel.ErrorMessage
        font.pixelSize: Device.Headline2
    }

    StatusText {
        objectName: "errorDetails"
        text: root.viewModel.ErrorMessageDetailed
        font.pixelSize: Device.SmallText
    }
}
