pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Dialogs
import Tambrel.Theme

// The option buttons of a selection dialog, in their order and right-aligned in one column.
Column {
    id: root

    required property PopUpDialogViewModel viewModel
    property real buttonMaxWidth: Infinity

    objectName: "buttonsRight"

    Repeater {
        model: root.viewModel.CommandList

        ViewHost {
            anchors.right: parent.right
            viewTemplate: PopUpOptionButton {
                id: optionButton

                required property PopUpOption viewModel

                option: optionButton.viewModel
                maxWidth: root.buttonMaxWidth
            }
        }
    }
}
