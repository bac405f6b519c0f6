pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Elements
import Tambrel.Theme

// The scanner: the camera's picture fills the page under a white title bar and a half-transparent veil with a clear
// square window, its cross-hair and the scanner line. Under the window sit a lookup's first result, or the codes that
// a collecting scan has gathered, and the page's snackbar; at the foot the scan-mode button, the hold-to-scan button
// (or the auto-scan caption) and the torch. A collecting scan hands its codes over with the send button in the title
// bar, which counts them.
Rectangle {
    id: root

    required property BarcodeScannerPage viewModel
    readonly property BarcodeScannerViewModel scanner: viewModel.Model

    // The clear window, the band of the cross-hair around it, and where the two sit: centred in what the title bar
    // and the bottom row leave free.
    readonly property int windowSide: 245
    readonly property int band: 10
    readonly property real contentHeight: height - Device.SafeInsets.bottom
    readonly property real freeTop: titleBar.height
    readonly property real freeHeight: contentHeight - freeTop - bottomRow.height
    readonly property real windowX: Math.round((width - windowSide) / 2)
    readonly property real windowY: Math.round(freeTop + (freeHeight - windowSide) / 2)

    objectName: "nativePage:barcodeScanner"
    color: "black"

    CameraPreview {
        id: camera

        objectName: "cameraView"
        width: root.width
        height: root.contentHeight
        Component.onCompleted: root.viewModel.AttachPreview(camera)
    }

    // The veil: everything but the window.
    Rectangle {
        objectName: "veil"
        y: root.freeTop
        width: root.width
        height: root.windowY - root.freeTop
        color: "black"
        opacity: 0.5
    }
    Rectangle {
        y: root.windowY + root.windowSide
        width: root.width
        height: root.contentHeight - y
        color: "black"
        opacity: 0.5
    }
    Rectangle {
        y: root.windowY
        width: root.windowX
        height: root.windowSide
        color: "black"
        opacity: 0.5
    }
    Rectangle {
        x: root.windowX + root.windowSide
        y: root.windowY
        width: root.width - x
        height: root.windowSide
        color: "black"
        opacity: 0.5
    }

    CrossHair {
        objectName: "crossHair"
        color: Theme.Neutral_Intensity600
        x: root.windowX - root.band
        y: root.windowY - root.band
        width: root.windowSide + 2 * root.band
        height: width
    }

    AppLabel {
        objectName: "noCamera"
        visible: !root.viewModel.HasCamera
        x: root.windowX
        y: root.windowY - root.band - height - Spacing.Gap16
        width: root.windowSide
        horizontalAlignment: Text.AlignHCenter
        // A sentence, which in longer languages takes a second line over the window.
        maximumLineCount: 3
        wrapMode: Text.WordWrap
        text: Texts.general("Scanner_NoCamera")
        color: Theme.General_IntensityWhite
        font.pixelSize: Device.Label
    }

    Rectangle {
        objectName: "scannerLine"
        x: root.windowX + Math.round((root.windowSide - width) / 2)
        y: root.windowY + Math.round((root.windowSide - height) / 2)
        width: 220
        height: 1
        color: root.scanner.ScannerLineColor
    }

    Rectangle {
        id: titleBar

        objectName: "titleBar"
        width: root.width
        height: Device.SafeInsets.top + Device.TitleBarHeight + titleRow.height
        // The page's white, which darkens with the dark theme as the title's text lightens; plain white stays white
        // there, and would hold the title in light grey on white.
        color: Theme.General_IntensityWhiteX1

        Item {
            id: titleRow

            x: Device.SafeInsets.left
            y: Device.SafeInsets.top + Device.TitleBarHeight
            width: parent.width - Device.SafeInsets.left - Device.SafeInsets.right
            height: Math.max(close.height, title.implicitHeight + 26)

            ImageButtonEx {
                id: close

                objectName: "close"
                anchors.verticalCenter: parent.verticalCenter
                primaryImageSource: Icon.Close
                size: Device.Icon24
                svgPadding: Spacing.Gap4
                leftPadding: Spacing.Gap16
                topPadding: Spacing.Gap14
                rightPadding: Spacing.Gap12
                bottomPadding: Spacing.Gap12
                isBackgroundCircular: true
                svgFillColor: Theme.Neutral_Intensity600
                tapCommand: root.scanner.CloseCommand
                Accessible.name: Texts.general("ButtonClose")
            }

            AppLabel {
                id: title

                objectName: "title"
                anchors.centerIn: parent
                text: Texts.general("Scanner_Title")
                color: Theme.Neutral_Intensity900
                font.pixelSize: Device.Body2
            }

            ImageButtonEx {
                id: send

                objectName: "send"
                visible: root.scanner.IsCollecting
                anchors.right: sound.left
                anchors.verticalCenter: parent.verticalCenter
                primaryImageSource: Icon.PaperPlane
                size: Device.Icon24
                svgPadding: Spacing.Gap4
                leftPadding: Spacing.Gap12
                topPadding: Spacing.Gap14
                rightPadding: Spacing.Gap5
                bottomPadding: Spacing.Gap12
                isBackgroundCircular: true
                svgFillColor: Theme.Primary_Intensity400
                svgDisabledFillColor: Theme.Neutral_Intensity300
                tapCommand: root.scanner.SendButton.Command
                Accessible.name: Texts.general("Scanner_Send")

                // The number of codes, on the icon's upper right corner.
                Rectangle {
                    objectName: "sendBadge"
                    visible: root.scanner.SendButton.BadgeVisible
                    x: send.width - send.rightPadding - send.svgRightPadding - width / 2
                    y: send.topPadding + send.svgTopPadding - height / 2
                    width: Math.max(height, count.implicitWidth + 2 * Spacing.Gap4)
                    height: count.implicitHeight + 2
                    radius: height / 2
                    color: Theme.Primary_Intensity600

                    AppLabel {
                        id: count

                        objectName: "sendBadgeCount"
                        anchors.centerIn: parent
                        text: root.scanner.SendButton.BadgeContent
                        color: Theme.General_IntensityWhite
                        font.family: Fonts.Bold
                        font.pixelSize: Device.Caption
                    }
                }
            }

            ImageButtonEx {
                id: sound

                objectName: "sound"
                anchors.right: assistant.left
                anchors.verticalCenter: parent.verticalCenter
                primaryImageSource: Icon.SpeakerOn
                secondaryImageSource: Icon.SpeakerOff
                isPrimaryState: root.scanner.SoundOn
                isPrimaryFillColor: root.scanner.SoundOn
                size: Device.Icon24
                svgPadding: Spacing.Gap4
                leftPadding: Spacing.Gap5
                topPadding: Spacing.Gap14
                rightPadding: Spacing.Gap16
                bottomPadding: Spacing.Gap12
                isBackgroundCircular: true
                svgFillColor: Theme.Neutral_Intensity600
                svgSecondaryFillColor: Theme.Primary_Intensity400
                tapCommand: root.scanner.SwitchSoundCommand
                Accessible.name: Texts.general("Scanner_Sound")
            }

            AssistantButton {
                id: assistant

                anchors.right: parent.right
                anchors.rightMargin: Spacing.Gap12
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // A lookup's first result, and over it the snackbar, both just above the bottom row.
    Column {
        id: result

        objectName: "scanResult"
        x: 16
        width: root.width - 32
        y: bottomRow.y - height

        // The first result only; a Loader would refuse the bound component in this Qt.
        Repeater {
            model: root.scanner.DataFirstEntry ? [root.scanner.DataFirstEntry] : []

            ElementContainer {
                required property var modelData

                width: result.width
                viewModel: modelData as ElementViewModelBase
            }
        }
    }

    // The gathered codes fill the room under the window from the bottom up, and scroll once they no longer fit.
    AppScrollView {
        id: codes

        objectName: "barcodeList"
        readonly property real room: bottomRow.y - Spacing.Gap8 - (root.windowY + root.windowSide + root.band + Spacing.Gap8)
        // A scan that ends with its first code has no list: its entry would be drawn for nobody, while its sound plays.
        readonly property ObjectListModel entries: root.scanner.IsCollecting ? root.scanner.Barcodes : null
        readonly property int count: codes.entries ? codes.entries.Count : 0

        visible: root.scanner.IsCollecting && codes.count > 0
        x: Device.SafeInsets.left + Spacing.Gap16
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right - 2 * Spacing.Gap16
        height: Math.max(0, Math.min(childExtentHeight, room))
        y: bottomRow.y - Spacing.Gap8 - height
        Accessible.role: Accessible.List
        Accessible.name: Texts.general("Scanner_Codes")
        // The newest code comes in at the end, which is where the list then shows.
        onChildExtentHeightChanged: codes.scrollTo(0, Math.max(0, codes.childExtentHeight - codes.height), false)

        Column {
            spacing: Spacing.Gap8

            Repeater {
                model: codes.entries

                ViewHost {
                    width: codes.width
                    viewTemplate: ScannedCodeView {}
                }
            }
        }
    }

    SnackbarView {
        objectName: "scannerSnackbar"
        x: Device.SafeInsets.left + Spacing.Gap8
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right - 2 * Spacing.Gap8
        y: bottomRow.y - height
        viewModel: root.viewModel.Snackbar.Current
    }

    Item {
        id: bottomRow

        objectName: "bottomRow"
        y: root.contentHeight - height
        width: root.width
        height: Math.max(scanMode.height, torch.height, hold.implicitHeight + 16, autoScanMode.implicitHeight + 16)

        ImageButtonEx {
            id: scanMode

            objectName: "scanMode"
            visible: root.scanner.ScanModeButtonVisible
            anchors.verticalCenter: parent.verticalCenter
            primaryImageSource: Icon.ScannerAuto
            secondaryImageSource: Icon.ScannerAuto
            isPrimaryState: root.scanner.HoldToScanModeActive
            isPrimaryFillColor: root.scanner.HoldToScanModeActive
            size: Device.Icon30
            svgPadding: Spacing.Gap4
            padding: Spacing.Gap16
            isBackgroundCircular: true
            svgFillColor: Theme.Neutral_Intensity600
            svgSecondaryFillColor: Theme.Primary_Intensity400
            tapCommand: root.scanner.ScanModeCommand
            Accessible.name: Texts.general("Scanner_ScanMode")
        }

        // The caption and the hold button keep to the window's width, between the buttons at the sides, and wrap
        // there in the longer languages and at large text sizes.
        AppLabel {
            id: autoScanMode

            objectName: "autoScanMode"
            visible: !root.scanner.HoldToScanModeActive
            x: root.windowX
            width: root.windowSide
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
            text: Texts.general("Scanner_AutoScanMode")
            color: Theme.Neutral_Intensity100
            font.pixelSize: Device.ButtonTextLarge
        }

        SimpleButton {
            id: hold

            objectName: "holdToScanButton"
            visible: root.scanner.HoldToScanModeActive
            x: root.windowX
            width: root.windowSide
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.general("Scanner_HoldToScan")
            maximumLineCount: 2
            font.family: Fonts.Bold
            cornerRadius: 10
            normalTextColor: Theme.General_IntensityWhite
            normalBackgroundColor: root.scanner.PressedHoldButtonVisible ? Theme.Primary_Intensity600
                                                                         : Theme.Primary_Intensity400
            // The keyboard holds it with the space bar; a pointer holds the area over it.
            onPressedChanged: root.scanner.IsScanning = pressed

            MouseArea {
                objectName: "holdToScanGestureView"
                anchors.fill: parent
                onPressed: root.scanner.IsScanning = true
                onReleased: root.scanner.IsScanning = false
                onCanceled: root.scanner.IsScanning = false
            }
        }

        ImageButtonEx {
            id: torch

            objectName: "torch"
            // Desktop cameras have no light.
            visible: !Device.IsDesktop
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            primaryImageSource: Icon.BulbOff
            secondaryImageSource: Icon.BulbOn
            isPrimaryState: !root.scanner.IsTorchOn
            isPrimaryFillColor: !root.scanner.IsTorchOn
            size: Device.Icon30
            svgPadding: Spacing.Gap4
            padding: Spacing.Gap16
            isBackgroundCircular: true
            svgFillColor: Theme.Neutral_Intensity600
            svgSecondaryFillColor: Theme.Primary_Intensity400
            tapCommand: root.scanner.ToggleTorchCommand
            Accessible.name: Texts.general("Scanner_Torch")
        }
    }
}
