import QtQuick
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Theme

// The bank-card dialog: under the header, the card's picture sits at the bottom of the upper half of the free space and
// the status with its instruction at the top of the lower half; the Close button ends the page.
Rectangle {
    id: root

    required property BankCardReaderPage viewModel
    readonly property BankCardReaderViewModel reader: viewModel.Model
    readonly property int status: reader.BankCardReaderStatus
    readonly property bool isSuccess: status === BankCardReaderStatus.Success
    readonly property bool isError: status === BankCardReaderStatus.Error
    readonly property real middle: header.height + Math.round((close.y - header.height) / 2)

    objectName: "BankCardReader"
    color: Theme.General_IntensityWhiteX1
    PageContext.provided: root.viewModel.Context

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.White
        isNativeNavigation: true
        titleText: Texts.general("CardReader")
    }

    AppImage {
        objectName: "cardIcon"
        readonly property int bottomMargin: root.isSuccess ? Spacing.Gap20 : root.isError ? Spacing.Gap16 : Spacing.Gap26

        x: Math.round((root.width - width) / 2)
        y: root.middle - height - bottomMargin
        width: Device.Icon120.width
        height: Device.Icon120.height
        fillMode: Image.PreserveAspectFit
        source: root.isSuccess ? Icon.CardCheckLarge : root.isError ? Icon.CardForbiddenLarge : Icon.CardLarge
        color: root.isSuccess ? Theme.Positive_Intensity400
                              : root.isError ? Theme.Danger_Intensity400 : Theme.Primary_Intensity400
        Accessible.ignored: true
    }

    Column {
        x: 48
        y: root.middle
        width: root.width - 96
        spacing: Spacing.Gap8

        AppLabel {
            objectName: "statusLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Device.Headline2
            color: Theme.Neutral_Intensity900
            text: root.isSuccess ? Texts.general("BankCardReader_CardReaderSuccess")
                                 : root.isError ? Texts.general("BankCardReader_CardReaderFailed")
                                                : Texts.general("BankCardReader_UseCardReader")
        }

        FullTextLabel {
            objectName: "instructionLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Device.SmallText
            color: Theme.Neutral_Intensity900
            text: root.isSuccess ? Texts.general("BankCardReader_CardReaderSuccess_Instruction")
                                 : root.isError ? Texts.general("BankCardReader_CardReaderFailed_Instruction")
                                                : Texts.general("BankCardReader_UseCardReader_Instruction")
        }
    }

    TextButtonPositiveLarge {
        id: close

        objectName: "closeButton"
        x: 16
        y: root.height - height - 30 - Device.SafeInsets.bottom
        width: root.width - 32
        text: Texts.general("ButtonClose")
        buttonStyle: ButtonStyle.ButtonContainedNeutral
        command: root.reader.CloseCommand
    }
}
