import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// One signer of the customer and engineer signature edit: the name with its line under it, then the signature area,
// "Tap here to sign" until there is a signature, on a white ground that reads in either theme. `role` is the start of
// the automation ids, "engineer" or "customer".
Column {
    id: root

    required property SignatureViewModel signer
    required property string role
    required property string nameHint
    required property string padHint
    required property ICommand captureCommand
    property bool isEnabled: true

    spacing: Spacing.Gap4

    KorvidEditBorderEditableInternal {
        id: nameFrame

        width: root.width
        visible: root.signer.EntryName.IsVisible
        enabled: root.isEnabled
        caption: root.nameHint
        text: entry.text
        hasError: root.signer.EntryName.ShowError
        showAssistiveTextAndCharCounter: false

        KorvidEntry {
            id: entry

            objectName: root.role + ".entryName.entry"
            Accessible.name: root.nameHint
            // A screen reader hears the line under the name, such as that it is needed, with the entry.
            accessibleDescription: root.signer.EntryName.AssistiveText
            text: root.signer.EntryName.Name
            readOnly: !root.isEnabled
            onTextEdited: root.signer.EntryName.Name = text
            UserFocus.onIsFocusedChanged: {
                nameFrame.hasFocus = UserFocus.isFocused;
                if (UserFocus.isFocused)
                    root.signer.EntryName.inputFocused();
                else
                    root.signer.EntryName.inputUnfocused();
            }

            Connections {
                target: nameFrame

                function onHasFocusChanged() {
                    if (nameFrame.hasFocus && root.isEnabled)
                        entry.forceActiveFocus();
                }
            }
        }
    }

    AppLabel {
        objectName: root.role + ".entryName.assistiveText"
        width: root.width
        visible: nameFrame.visible
        leftPadding: Spacing.Gap14
        topPadding: Spacing.Gap4
        text: root.signer.EntryName.AssistiveText
        color: root.signer.EntryName.ShowError ? Theme.Danger_Intensity400 : Theme.Neutral_Intensity600
        font.pixelSize: Device.Label
        Accessible.ignored: true
    }

    EditFrameLayout {
        id: padFrame

        width: root.width
        visible: root.signer.EntrySignature.IsVisible
        caption: root.padHint
        hasText: true
        currentVisualState: root.signer.EntrySignature.HasError ? VisualState.Invalid : VisualState.ValidUnfocused
        showAssistiveTextAndCharCounter: false

        SignatureArea {
            id: padArea

            objectName: root.signer.Id !== "" ? root.signer.Id : root.role + ".signaturePad"
            implicitHeight: root.signer.EntrySignature.Image !== "" ? 160 : 100
            interactive: root.isEnabled
            Accessible.name: root.padHint
            // The error under the area comes before what the area says of drawing.
            Accessible.description: (errorText.visible ? errorText.text + "\n" : "")
                + Texts.general("SignaturePad_PointerOnly")
            onActivated: root.captureCommand.Execute(null)

            AppLabel {
                objectName: root.role + ".signaturePad.label"
                anchors.fill: parent
                visible: root.signer.EntrySignature.Placeholder !== ""
                text: root.signer.EntrySignature.Placeholder
                // The caption's grey, not the palest one: it is all the area says, and must read on white.
                color: Theme.Neutral_Intensity600
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: Spacing.Gap5
                visible: root.signer.EntrySignature.Image !== ""
                color: Theme.General_IntensityWhite

                Image {
                    objectName: root.role + ".signaturePad.image"
                    anchors.fill: parent
                    source: root.signer.EntrySignature.Image
                    sourceSize.height: 150
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }

        }
    }

    AppLabel {
        id: errorText

        objectName: root.role + ".signaturePad.errorText"
        width: root.width
        visible: padFrame.visible && root.signer.EntrySignature.HasError
        leftPadding: Spacing.Gap14
        topPadding: Spacing.Gap4
        text: Texts.general("SignatureErrorText")
        color: Theme.Danger_Intensity400
        font.pixelSize: Device.Label
        Accessible.ignored: true
    }
}
