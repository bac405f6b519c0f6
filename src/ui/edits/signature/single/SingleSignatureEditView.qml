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

    Item {
        id: area

        objectName: "signatureArea"
        implicitHeight: root.viewModel.HasSignature ? 160 : 100
        Accessible.role: Accessible.Button
        Accessible.name: Texts.general("SignaturePadImagePlaceholder")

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
            anchors.margins: 5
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

        TapHandler {
            onTapped: {
                // Signing ends the typing: the name's entry gives up the focus and its toolbar, which would otherwise
                // come back over the page's buttons when the pad closes.
                area.forceActiveFocus(Qt.MouseFocusReason);
                root.viewModel.GetSignatureImage.Execute(null);
            }
        }
    }
}
