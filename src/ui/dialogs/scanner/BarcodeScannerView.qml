pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Elements
import Tambrel.Theme

// The scanner: the camera's picture fills the page under the scanner line, the title buttons and, in hold-to-scan
// mode, the hold button; a lookup's first result element sits at the bottom.
Rectangle {
    id: root

    required property BarcodeScannerPage viewModel
    readonly property BarcodeScannerViewModel scanner: viewModel.Model

    objectName: "BarcodeScanner"
    color: "black"

    VideoOutput {
        id: video

        objectName: "cameraView"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        Component.onCompleted: root.viewModel.AttachVideoSink(video.videoSink)
    }

    AppLabel {
        objectName: "noCamera"
        visible: !root.viewModel.HasCamera
        x: 32
        y: Math.round(root.height / 2) - height - 24
        width: root.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Texts.general("Scanner_NoCamera")
        color: Theme.General_IntensityWhite
        font.pixelSize: Device.Label
    }

    Rectangle {
        objectName: "scannerLine"
        x: 32
        y: Math.round(root.height / 2)
        width: root.width - 64
        height: 2
        color: root.scanner.ScannerLineColor
    }

    Row {
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8
        layoutDirection: Qt.RightToLeft

        ImageButtonEx {
            objectName: "soundButton"
            primaryImageSource: root.scanner.SoundOn ? Icon.SpeakerOn : Icon.SpeakerOff
            size: Device.Icon24
            padding: 4
            isBackgroundCircular: true
            backgroundColor: "transparent"
            svgFillColor: Theme.General_IntensityWhite
            svgHoverColor: Theme.Neutral_Intensity600
            svgTappedColor: Theme.Neutral_Intensity500
            tapCommand: root.scanner.SwitchSoundCommand
            Accessible.name: Texts.general("Scanner_Sound")
        }

        ImageButtonEx {
            objectName: "scanModeButton"
            visible: root.scanner.ScanModeButtonVisible
            primaryImageSource: root.scanner.HoldToScanModeActive ? Icon.ScannerTouch : Icon.ScannerAuto
            size: Device.Icon24
            padding: 4
            isBackgroundCircular: true
            backgroundColor: "transparent"
            svgFillColor: Theme.General_IntensityWhite
            svgHoverColor: Theme.Neutral_Intensity600
            svgTappedColor: Theme.Neutral_Intensity500
            tapCommand: root.scanner.SwitchScanModeCommand
            Accessible.name: Texts.general("Scanner_ScanMode")
        }
    }

    ImageButtonEx {
        objectName: "backButton"
        x: 16
        y: 16
        primaryImageSource: Icon.Close
        size: Device.Icon24
        padding: 4
        isBackgroundCircular: true
        backgroundColor: "transparent"
        svgFillColor: Theme.General_IntensityWhite
        svgHoverColor: Theme.Neutral_Intensity600
        svgTappedColor: Theme.Neutral_Intensity500
        tapCommand: root.scanner.CloseCommand
        Accessible.name: Texts.general("ButtonClose")
    }

    Rectangle {
        id: hold

        objectName: "holdToScanGestureView"
        visible: root.scanner.HoldToScanModeActive
        width: 72
        height: 72
        radius: 36
        x: Math.round((root.width - width) / 2)
        y: root.height - height - 32 - (result.visible ? result.height + 16 : 0)
        color: root.scanner.PressedHoldButtonVisible ? Theme.Primary_Intensity600 : Theme.Primary_Intensity400
        Accessible.role: Accessible.Button
        Accessible.name: Texts.general("Scanner_HoldToScan")

        AppIcon {
            anchors.centerIn: parent
            source: Icon.ScannerTouch
            size: Device.Icon24
            color: Theme.General_IntensityWhite
        }

        MouseArea {
            anchors.fill: parent
            onPressed: root.scanner.IsScanning = true
            onReleased: root.scanner.IsScanning = false
            onCanceled: root.scanner.IsScanning = false
        }
    }

    Loader {
        id: result

        objectName: "scanResult"
        active: root.scanner.DataFirstEntry !== null
        visible: active
        x: 16
        width: root.width - 32
        y: root.height - height - 16
        sourceComponent: resultComponent
    }

    Component {
        id: resultComponent

        ElementContainer {
            width: root.width - 32
            viewModel: root.scanner.DataFirstEntry as ElementViewModelBase
        }
    }
}
