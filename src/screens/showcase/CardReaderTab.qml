import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// One button that opens the bank-card dialog.
SafeInsetColumn {
    id: root

    required property NativeDemoViewModel samples

    topPadding: Device.SafeInsets.top + Spacing.Gap20
    bottomPadding: Device.SafeInsets.bottom + Spacing.Gap20

    TextButtonPositiveLarge {
        objectName: "readEcCard"
        width: root.innerWidth
        text: "Read EC Card"
        buttonStyle: ButtonStyle.ButtonContainedPrimary
        command: root.samples.ReadBankCardCommand
    }
}
