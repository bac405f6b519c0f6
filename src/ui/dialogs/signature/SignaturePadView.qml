import QtQuick
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Theme

// The signature pad: the surface covers the whole page, over the prompt, the line and the signer's name, and under the
// buttons and the legal notice. Large displays frame the prompt in a card. A desktop keeps its title bar above the
// pad, which covers the window's own, and the page keeps clear of the display's safe insets.
Rectangle {
    id: page

    required property SignaturePadPage viewModel

    objectName: "SignaturePad"
    color: Theme.General_IntensityWhiteX1

    DesktopTitleBar {
        id: bar

        visible: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
        width: page.width
    }

    Item {
        y: bar.height
        width: page.width
        height: page.height - bar.height

        Item {
            id: root

            readonly property SignaturePadPage viewModel: page.viewModel
            readonly property SignaturePadViewModel pad: viewModel.Model
            readonly property bool isLarge: pad.PadStyle === "Large"

            x: Device.SafeInsets.left
            y: Device.SafeInsets.top
            width: parent.width - Device.SafeInsets.left - Device.SafeInsets.right
            height: parent.height - Device.SafeInsets.top - Device.SafeInsets.bottom

            Rectangle {
                id: card

                objectName: "signatureCard"
                readonly property real areaTop: buttons.y + buttons.height + 16
                readonly property real areaBottom: legalNotice.y - 16

                x: Math.round((root.width - width) / 2)
                y: Math.round(areaTop + Math.max(0, (areaBottom - areaTop - height) / 2))
                // A framed card keeps 10 from the columns beside it.
                width: Math.min(467, root.width - 32 - (root.isLarge ? 20 : 0))
                height: 250
                radius: root.isLarge ? 4 : 0
                color: root.isLarge ? Theme.Neutral_Intensity10 : "transparent"
                border.color: root.isLarge ? Theme.Neutral_Intensity300 : "transparent"
                border.width: root.isLarge ? 1 : 0

                Column {
                    x: 32
                    width: card.width - 64
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Spacing.Gap16

                    AppLabel {
                        objectName: "signHere"
                        width: parent.width
                        text: Texts.general("SignaturePad_SignHere")
                        // A large text size takes the widest languages onto a second line.
                        maximumLineCount: 2
                        font.pixelSize: Device.Headline1
                        color: Theme.Neutral_Intensity400
                        horizontalAlignment: Text.AlignHCenter
                        opacity: root.viewModel.SignHereVisible ? 1 : 0
                    }

                    Item { width: 1; height: 29 }
                    Rectangle { width: parent.width; height: 1; color: Theme.Neutral_Intensity300 }
                    Item { width: 1; height: 8 }

                    FullTextLabel {
                        objectName: "signerName"
                        width: parent.width
                        height: Math.max(implicitHeight, 43)
                        text: root.viewModel.Name
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: Device.Label
                        color: Theme.Neutral_Intensity600
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            SignatureCanvas {
                objectName: "signatureSurface"
                anchors.fill: parent
                strokes: root.viewModel.Strokes
                strokeWidth: root.viewModel.StrokeWidth
                strokeColor: Theme.General_IntensityBlackX2
                Accessible.role: Accessible.Canvas
                Accessible.name: Texts.general("SignaturePad_SignHere")
                // No key draws: the buttons above it stay in reach of Tab, and Close leaves without a signature.
                Accessible.description: Texts.general("SignaturePad_PointerOnly")
            }

            FullTextLabel {
                id: legalNotice

                objectName: "legalNotice"
                x: 16
                y: root.height - 32 - height
                width: root.width - 32
                text: root.viewModel.LegalNotice
                font.pixelSize: Device.Label
                color: Theme.Neutral_Intensity600
            }

            Item {
                id: buttons

                x: 16
                y: 16
                width: root.width - 32
                // The close button's padding widens where it takes a tap, not the room that the row gives it.
                height: Math.max(close.height - 2 * close.padding, clear.height, done.height)

                ImageButtonEx {
                    id: close

                    objectName: "backButton"
                    x: -padding
                    anchors.verticalCenter: parent.verticalCenter
                    primaryImageSource: Icon.Close
                    size: Device.Icon24
                    svgPadding: Spacing.Gap4
                    padding: Spacing.Gap15
                    isBackgroundCircular: true
                    svgFillColor: Theme.Neutral_Intensity600
                    tapCommand: root.pad.CloseCommand
                    Accessible.name: Texts.general("ButtonClose")
                }

                TextButtonPositive {
                    id: clear

                    objectName: "clear"
                    // What the close and Done buttons leave, with 16 on either side; a long caption wraps there.
                    width: Math.min(implicitWidth,
                                    buttons.width - (close.width - 2 * close.padding) - done.width - 2 * Spacing.Gap16)
                    anchors.right: done.left
                    anchors.rightMargin: Spacing.Gap16
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 2
                    text: Texts.general("SignaturePad_Clear")
                    command: root.pad.ClearCommand
                    isEnabled: command.CanExecute
                    buttonStyle: root.pad.EnabledButtonsVisible ? ButtonStyle.ButtonOutlinePrimary : ButtonStyle.ButtonOutlineNeutral
                }

                TextButtonPositive {
                    id: done

                    objectName: "done"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.general("SignaturePad_Accept")
                    command: root.pad.SendCommand
                    isEnabled: command.CanExecute
                    buttonStyle: root.pad.EnabledButtonsVisible ? ButtonStyle.ButtonContainedPositive : ButtonStyle.ButtonContainedNeutral
                }
            }
        }
    }
}
