pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Elements
import Tambrel.Controls
import Tambrel.Theme

// A cell's round buttons side by side, 16 apart, placed by the column's alignment.
Item {
    id: root

    required property ButtonCellViewModel cell

    implicitHeight: Math.max(buttons.implicitHeight, 46)

    Row {
        id: buttons

        x: root.cell.Alignment === Qt.AlignRight ? root.width - 16 - width
            : root.cell.Alignment === Qt.AlignHCenter ? (root.width - width) / 2 : 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: Spacing.Gap16

        Repeater {
            model: root.cell.Actions

            ViewHost {
                viewTemplate: GrayRoundButton {
                    required property ImageButtonExViewModel viewModel

                    objectName: viewModel.AutomationId
                    // Half the way to the next button, and none into the rows above and below.
                    tapMarginX: Spacing.Gap8
                    tapMarginY: 0
                    primaryImageSource: viewModel.Source
                    tapCommand: viewModel.CommandAsync
                    visible: viewModel.IsVisible
                    description: viewModel.Caption
                }
            }
        }
    }
}
