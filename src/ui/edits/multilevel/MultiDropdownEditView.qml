pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A chain of dropdowns, one per level, each named after its level's id.
Column {
    id: root

    required property MultiDropdownEditViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap10

    Repeater {
        model: root.viewModel.Dropdowns

        ViewHost {
            width: root.width
            viewTemplate: Item {
                id: level

                required property EmbeddedDropdownViewModel viewModel

                implicitHeight: dropdown.implicitHeight

                DropdownEdit {
                    id: dropdown

                    width: level.width
                    viewModel: level.viewModel
                }
            }
        }
    }
}
