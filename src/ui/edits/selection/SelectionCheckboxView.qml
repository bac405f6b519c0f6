import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// A yes-or-no choice as one checkbox. It follows the edit's read-only state, caption and label as a render changes
// them, where taking each once would leave a box that a render locked still open to taps, or showing an old label.
Checkbox {
    id: root

    required property SelectionCheckboxViewModel viewModel

    objectName: "checkbox"
    isChecked: viewModel.IsCheckboxChecked
    isReadOnly: viewModel.ReadOnly
    caption: viewModel.CaptionEmphasized
    label: viewModel.CaptionOfTrueOption
    Accessible.name: caption || label || viewModel.Id
    onToggled: {
        root.viewModel.IsCheckboxChecked = isChecked;
        // The model may refuse the change; the box shows what it holds.
        isChecked = Qt.binding(() => root.viewModel.IsCheckboxChecked);
    }
}
