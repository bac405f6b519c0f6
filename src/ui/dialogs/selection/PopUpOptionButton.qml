import QtQuick
import Tambrel.Controls
import Tambrel.Dialogs
import Tambrel.Theme

// One button of a selection dialog, in the text style that its option names.
TextButtonPositive {
    required property PopUpOption option

    objectName: option.Id
    text: option.CommandName
    command: option.Command
    buttonStyle: option.Color
    leftPadding: Spacing.Gap8
    rightPadding: Spacing.Gap8
    topPadding: Spacing.Gap9
    bottomPadding: Spacing.Gap9
}
