import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// Scans a barcode into a textual edit: its view sets `tapCommand` to the view-model's BarcodeScannerCommand.
TrailingViewBaseButton {
    id: root

    property EditViewModelBase editViewModel

    objectName: "barcodeButton"
    Accessible.name: Texts.general("Accessible_ScanBarcode")
    visible: editViewModel?.IsTrailingViewVisible ?? false
    primaryImageSource: Icon.ScannerBarcode
}
