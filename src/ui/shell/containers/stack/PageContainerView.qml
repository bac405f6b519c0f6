import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// A stack of pages, each where its container places it; the one on top is drawn last.
Item {
    id: root

    required property PageContainerBase viewModel

    Binding { target: root.viewModel; property: "Size"; value: Qt.size(root.width, root.height) }

    Repeater {
        model: root.viewModel.Children

        ViewHost { width: parent?.width ?? 0; height: parent?.height ?? 0; viewTemplate: ShellPageSlot {} }
    }
}
