import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// One signature in the edit's frame: "Tap here to sign" until there is one, then the image on a white ground, which
// reads in either theme, with a button that clears it.
KorvidEditBorder {
    id: root

    required property SingleSignatureEditViewModel viewModel

    objectName: viewModel.Id
    editViewModel: viewModel
    trailingView: TrailingViewBaseButton {
        objectName: "clearSignature"
        Accessible.name: Texts.general("SignaturePad_Clear")
        primaryImageSource: Icon.Close
        tapCommand: root.viewModel.ClearSignatureCommand
    }

    SignatureArea {
        id: area

        objectName: "signatureArea"
        implicitHeight: root.viewModel.HasSignature ? 160 : 100
        Accessible.name: Texts.general("SignaturePadImagePlaceholder")
        interactive: !root.viewModel.ReadOnly
        onActivated: root.viewModel.GetSignatureImage.Execute(null)

        AppLabel {
            objectName: "tapHereToSignLabel"
            anchors.fill: parent
            visible: !root.viewModel.HasSignature
            text: Texts.general("SignaturePadImagePlaceholder")
            color: Theme.Neutral_Intensity600
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: Spacing.Gap5
            visible: root.viewModel.HasSignature
            color: Theme.General_IntensityWhite

            Image {
                objectName: "signatureImage"
                anchors.fill: parent
                source: root.viewModel.SignatureImage
                sourceSize.height: 150
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
    }
}
