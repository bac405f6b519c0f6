pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The options of a single-selection edit as chips, where a second tap clears the choice, or as radio buttons, in
// wrapping rows under the caption, with the assistive text below. Placed by bindings, so that the height follows
// from the width at once.
Item {
    id: root

    required property SelectionChipsViewModel viewModel
    readonly property real spacing: viewModel.IsChipsUi ? Spacing.Gap6 : 0

    objectName: viewModel.Id
    implicitHeight: assistiveText.y + assistiveText.implicitHeight

    FullTextLabel {
        id: caption

        objectName: "caption"
        width: root.width
        visible: text.trim() !== ""
        text: root.viewModel.CaptionEmphasized
        color: Theme.Neutral_Intensity900
        font.pixelSize: Device.Body1
        bottomPadding: Spacing.Gap12
    }

    Item {
        id: box

        objectName: root.viewModel.IsChipsUi ? "chips" : "radioButtons"
        y: caption.visible ? caption.implicitHeight + root.spacing : 0
        width: root.width
        height: options.implicitHeight

        InvisibleLabelForTest {
            objectName: "selectedOptionId"
            text: root.viewModel.SelectedOptionId
        }

        ChipsFlowLayout {
            id: options

            objectName: "options"
            width: box.width
            columnSpacing: Spacing.Gap4
            rowSpacing: Spacing.Gap8
            Accessible.role: Accessible.Grouping
            Accessible.name: root.viewModel.CaptionEmphasized || root.viewModel.Id

            Repeater {
                model: root.viewModel.Options

                ViewHost {
                    viewTemplate: Chip {
                        id: chip

                        required property SingleSelectionEditOption viewModel

                        option: chip.viewModel
                        isRadioButton: !root.viewModel.IsChipsUi
                    }
                }
            }
        }
    }

    AssistiveTextLabel {
        id: assistiveText

        y: box.y + box.height + root.spacing
        width: root.width
        editViewModel: root.viewModel
        text: root.viewModel.CurrentAssistiveText
    }
}
