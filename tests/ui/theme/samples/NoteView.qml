import QtQuick
import Tambrel.Samples
import Tambrel.Theme

Column {
    id: root

    required property NoteViewModel viewModel
    readonly property bool hasCloseButton: PageContext.current.BackButtonType === BackButtonType.Close
    readonly property bool hasAssistant: PageContext.current.IsOrbekVisible

    visible: root.viewModel.IsVisible

    FullTextLabel { width: root.width; text: root.viewModel.Text }
    ViewHost { width: root.width; viewModel: root.viewModel.Inner }
}
