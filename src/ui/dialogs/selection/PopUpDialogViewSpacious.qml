import QtQuick
import Tambrel.Dialogs
import Tambrel.Theme

// The wide layout: the cancel button at the card's left edge, the options right-aligned in a column on the right.
PopUpDialogCard {
    id: root

    Item {
        width: root.width
        height: Math.max(cancel.height, options.height) + 16

        PopUpOptionButton {
            id: cancel

            option: root.viewModel.CancelOption
            objectName: "cancel"
            x: 8
            topPadding: Spacing.Gap8
            bottomPadding: Spacing.Gap8
            maxWidth: (root.width - 24) / 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Spacing.Gap8
        }

        PopUpOptionColumn {
            id: options

            viewModel: root.viewModel
            buttonMaxWidth: (root.width - 24) / 2
            anchors.right: parent.right
            anchors.rightMargin: Spacing.Gap8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Spacing.Gap8
        }
    }
}
