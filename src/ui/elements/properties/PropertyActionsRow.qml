pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The buttons of a property, side by side; nothing for a property without any.
Row {
    id: root

    required property PropertyViewModel row

    spacing: Spacing.Gap16

    Repeater {
        model: root.row?.Actions ?? null

        ViewHost {
            viewTemplate: GrayRoundButton {
                required property ImageButtonExViewModel viewModel

                objectName: viewModel.AutomationId
                tapMarginX: Spacing.Gap8
                tapMarginY: 0
                primaryImageSource: viewModel.Source
                tapCommand: viewModel.CommandAsync
                visible: viewModel.IsVisible
            }
        }
    }
}
