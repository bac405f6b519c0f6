import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The title with its icon, the code on its white plate at most 500 wide, and under it why the data could not be drawn.
Column {
    id: root

    required property BarcodeElementViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap12

    TitleWithIconView {
        objectName: "titleAndIcon"
        width: root.width
        viewModel: root.viewModel.Title
    }
    Image {
        objectName: "barcode"
        readonly property size drawn: root.viewModel.BarcodeSize

        visible: root.viewModel.Barcode !== ""
        width: Math.min(root.width, 500)
        height: drawn.width > 0 ? width * drawn.height / drawn.width : 0
        source: root.viewModel.Barcode
        fillMode: Image.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: Texts.general("Barcode")
    }
    FullTextLabel {
        objectName: "errorLabel"
        width: root.width
        visible: root.viewModel.HasError
        text: root.viewModel.Error
        color: Theme.Neutral_Intensity900
        font.pixelSize: Device.Body1
    }
}
