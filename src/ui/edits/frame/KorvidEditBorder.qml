import QtQuick
import Tambrel.Edits

// The frame of every single-value edit. An edit's view derives from it, hands it its view-model and declares its
// input inside it:
//
//     KorvidEditBorder {
//         id: root
//         required property TextEditViewModel viewModel
//         editViewModel: viewModel
//         trailingView: BarcodeScanner { editViewModel: root.viewModel; tapCommand: root.viewModel.BarcodeScannerCommand }
//         KorvidEntry { text: root.viewModel.Text }
//     }
//
// The frame is the editable one while the view-model is writable and the read-only box while it is not; either places
// the input (its x, y, width and visibility) and the trailing view, which keep their own height. Without a view-model
// it shows nothing. Objects that are no items, such as a Connections, may stand beside the input.
Item {
    id: root

    property EditViewModelBase editViewModel
    // What the edit's view declares inside: its input, the first item, and helpers that are no items.
    default property list<QtObject> contentData
    readonly property Item content: EditFrameSupport.FirstItem(contentData)
    // Shown at the right of the input while the view-model's IsTrailingViewVisible is true.
    property Item trailingView
    // Under the input in the editable frame; none by default, as a white without opacity, so that a colour that fades
    // in from it stays white.
    property color contentBackgroundColor: "#00ffffff"
    // For the edit view's own use; the frame follows the view-model's ReadOnly.
    property bool readOnly

    implicitHeight: (template.item as Item)?.implicitHeight ?? 0

    // A screen reader hears the assistive or validation text as the input's description rather than as a label of its
    // own, and a read-only edit's input as read-only in either frame. Without such a text the input keeps its own
    // description, such as a dropdown's choice. A text input takes it in its `accessibleDescription`, which its
    // template leaves alone.
    Binding {
        readonly property bool isTextInput: root.content !== null && "accessibleDescription" in root.content

        when: root.content !== null && (root.editViewModel?.CurrentAssistiveText ?? "").trim() !== ""
        target: isTextInput ? root.content : root.content?.Accessible ?? null
        property: isTextInput ? "accessibleDescription" : "description"
        value: root.editViewModel?.CurrentAssistiveText ?? ""
    }
    Binding {
        when: root.content !== null && root.editViewModel !== null
        target: root.content?.Accessible ?? null
        property: "readOnly"
        value: root.editViewModel?.ReadOnly ?? false
    }
    // Only an input that takes typing is editable: a screen reader offers to type into an editable combo box.
    Binding {
        when: root.content !== null && root.editViewModel !== null
              && root.content.Accessible.role !== Accessible.ComboBox
        target: root.content?.Accessible ?? null
        property: "editable"
        value: !(root.editViewModel?.ReadOnly ?? false)
    }

    Loader {
        id: template

        width: root.width
        sourceComponent: !root.editViewModel ? null : root.editViewModel.ReadOnly ? readOnlyFrame : editableFrame
    }

    // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
    // qmllint disable unqualified
    Component {
        id: editableFrame

        KorvidEditBorderEditable {
            viewModel: root.editViewModel
            content: root.content
            trailingView: root.trailingView
            contentBackgroundColor: root.contentBackgroundColor
        }
    }

    Component {
        id: readOnlyFrame

        KorvidEditBorderReadonly {
            viewModel: root.editViewModel
            content: root.content
            trailingView: root.trailingView
        }
    }
    // qmllint enable unqualified
}
