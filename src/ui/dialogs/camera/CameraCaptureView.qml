pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Theme

// A photo: the camera's picture fills the page, with the close button at the top and the shutter at the foot. When
// the camera cannot be used its message stands in the middle of the black page. Like the picture, the page looks the
// same in either theme.
Rectangle {
    id: root

    required property CameraCapturePage viewModel

    objectName: "CameraCapture"
    color: "black"

    CameraPreview {
        id: camera

        objectName: "cameraView"
        anchors.fill: parent
        Component.onCompleted: root.viewModel.AttachPreview(camera)
    }

    ImageButtonEx {
        objectName: "close"
        x: Device.SafeInsets.left + 8
        y: Device.SafeInsets.top + Device.TitleBarHeight + 8
        primaryImageSource: Icon.Close
        size: Device.Icon24
        svgPadding: Spacing.Gap12
        isBackgroundCircular: true
        backgroundColor: "white"
        svgFillColor: "black"
        tapCommand: root.viewModel.CloseCommand
        Accessible.name: Texts.general("ButtonClose")
    }

    AppLabel {
        objectName: "cameraMessage"
        visible: text !== ""
        anchors.centerIn: parent
        width: Math.min(root.width - 64, 420)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 4
        text: root.viewModel.Message
        color: "white"
        font.pixelSize: Device.Body2
    }

    ImageButtonEx {
        id: shutter

        objectName: "shutter"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - Device.SafeInsets.bottom - height - 24
        isEnabled: root.viewModel.CanTake
        primaryImageSource: Icon.Camera
        size: Device.Icon30
        svgPadding: Spacing.Gap20
        isBackgroundCircular: true
        backgroundColor: "white"
        svgFillColor: "black"
        svgDisabledFillColor: "#9e9e9e"
        svgDisabledBackgroundColor: "#5c5c5c"
        tapCommand: root.viewModel.ShutterCommand
        Accessible.name: Texts.general("Camera_Shutter")
    }
}
