import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// Up to two text buttons that share the row evenly; a hidden one takes no room.
ElementFooterFrame {
    id: root

    required property ActionFooterViewModel viewModel

    objectName: "actionFooter"

    RowLayout {
        width: parent.width
        spacing: 0

        ActionFooterButton {
            objectName: "leftAction"
            horizontalAlignment: Text.AlignLeft
            text: root.viewModel.LeftActionText
            command: root.viewModel.LeftAction
            colorStyle: root.viewModel.LeftColor
            visible: root.viewModel.LeftActionVisible
        }

        ActionFooterButton {
            objectName: "rightAction"
            horizontalAlignment: Text.AlignRight
            text: root.viewModel.RightActionText
            command: root.viewModel.RightAction
            colorStyle: root.viewModel.RightColor
            visible: root.viewModel.RightActionVisible
        }
    }
}
