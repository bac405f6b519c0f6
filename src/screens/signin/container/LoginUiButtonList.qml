pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The buttons of a selection screen, one below the other.
Column {
    id: root

    // Of ImageButtonExViewModel.
    required property var buttons
    property bool isHeadingBold

    spacing: Spacing.Gap16

    Repeater {
        model: root.buttons

        ViewHost {
            width: root.width
            viewTemplate: LoginUiButton {
                required property ImageButtonExViewModel viewModel

                button: viewModel
                isHeadingBold: root.isHeadingBold
            }
        }
    }
}
