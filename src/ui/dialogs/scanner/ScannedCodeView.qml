import QtQuick
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Theme

// One entry of a collecting scan: the code drawn small on its white plate, its text with what the script made of it
// and its format, and the button that takes it off the list. Its frame lights up while its arrival is signalled.
Rectangle {
    id: root

    required property ScanResultAdapter viewModel

    objectName: "scannedCode"
    implicitHeight: Math.max(texts.implicitHeight, remove.height, root.viewModel.ImageHeight) + 2 * Spacing.Gap8
    radius: 4
    color: Theme.General_IntensityWhiteX1
    border.width: root.viewModel.IsAdded ? 2 : 0
    border.color: Theme.Primary_Intensity400
    Accessible.role: Accessible.ListItem
    Accessible.name: root.viewModel.Code

    Image {
        id: drawing

        objectName: "drawnCode"
        x: Spacing.Gap12
        anchors.verticalCenter: parent.verticalCenter
        width: root.viewModel.ImageWidth
        height: root.viewModel.ImageHeight
        source: root.viewModel.ImageSource
        fillMode: Image.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: Texts.general("Barcode")
    }

    Column {
        id: texts

        x: drawing.x + drawing.width + Spacing.Gap12
        width: remove.x - x - Spacing.Gap8
        anchors.verticalCenter: parent.verticalCenter

        AppLabel {
            objectName: "code"
            width: parent.width
            text: root.viewModel.Code
            elide: Text.ElideRight
            color: Theme.Neutral_Intensity900
            font.pixelSize: Device.Body1
        }
        AppLabel {
            objectName: "data"
            width: parent.width
            visible: root.viewModel.HasOwnData
            text: root.viewModel.Data
            elide: Text.ElideRight
            color: Theme.Neutral_Intensity900
            font.pixelSize: Device.Caption
        }
        AppLabel {
            objectName: "format"
            width: parent.width
            text: root.viewModel.FormatName
            elide: Text.ElideRight
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.Caption
        }
    }

    ImageButtonEx {
        id: remove

        objectName: "delete"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        primaryImageSource: Icon.Trashcan
        size: Device.Icon20
        svgPadding: Spacing.Gap10
        isBackgroundCircular: true
        backgroundColor: "transparent"
        svgFillColor: Theme.Neutral_Intensity600
        tapCommand: root.viewModel.DeleteCommand
        Accessible.name: Texts.general("Scanner_Delete", root.viewModel.Code)
    }
}
