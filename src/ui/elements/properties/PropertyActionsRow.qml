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

        GrayRoundButton {
            required property ImageButtonExViewModel viewModel

            // A view-model that its list took away reads as null while its delegate goes.
            objectName: viewModel?.AutomationId ?? ""
            primaryImageSource: viewModel?.Source ?? ""
            tapCommand: viewModel?.CommandAsync ?? null
            visible: viewModel?.IsVisible ?? false
        }
    }
}
