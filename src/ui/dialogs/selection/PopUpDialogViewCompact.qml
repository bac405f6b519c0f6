import QtQuick
import Tambrel.Dialogs
import Tambrel.Theme

// The narrow layout: every button right-aligned in one column, the options first and the cancel button last.
PopUpDialogCard {
    id: root

    Column {
        width: root.width
        padding: Spacing.Gap8

        PopUpOptionColumn {
            viewModel: root.viewModel
            buttonMaxWidth: root.width - 16
            anchors.right: parent.right
            anchors.rightMargin: parent.rightPadding
        }

        PopUpOptionButton {
            option: root.viewModel.CancelOption
            objectName: "cancel"
            maxWidth: root.width - 16
            anchors.right: parent.right
            anchors.rightMargin: parent.rightPadding
        }
    }
}
