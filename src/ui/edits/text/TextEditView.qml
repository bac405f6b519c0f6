import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// A single line of text in its frame, with the scanner button where the script asks for one.
TextEditFrame {
    id: root

    trailingVisible: viewModel.IsTrailingViewVisible
    inputHeight: entry.implicitHeight

    KorvidEntry {
        id: entry

        objectName: "textEdit"
        width: parent.width
        text: root.viewModel.Text
        readOnly: root.viewModel.ReadOnly
        inputMethodHints: root.viewModel.KeyboardType
        onTextEdited: root.viewModel.Text = text
        onActiveFocusChanged: activeFocus ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()
    }

    trailing: ImageButtonEx {
        objectName: "barcodeScanner"
        primaryImageSource: Icon.ScannerBarcode
        size: Qt.size(Device.Icon24, Device.Icon24)
        svgPadding: 2
        svgFillColor: Theme.Neutral_Intensity700
        backgroundColor: "transparent"
        tapCommand: root.viewModel.BarcodeScannerCommand
    }

    EditFocusRequests {
        viewModel: root.viewModel
        input: entry
    }
}
