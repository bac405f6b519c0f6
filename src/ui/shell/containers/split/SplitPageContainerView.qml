import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// The pages of a main-menu entry: in split view the root view stays at the left, with a line at its edge.
Item {
    id: root

    required property PageContainer viewModel
    readonly property SidebarContainer sideBar: root.viewModel.SideBar

    Binding { target: root.viewModel; property: "Size"; value: Qt.size(root.width, root.height) }

    Repeater {
        model: root.viewModel.Children

        ViewHost { width: parent?.width ?? 0; height: parent?.height ?? 0; viewTemplate: ShellPageSlot {} }
    }

    Rectangle {
        objectName: "separatorLine"
        x: root.sideBar ? root.sideBar.Bounds.right - width : 0
        width: 1
        height: root.height
        color: Theme.Neutral_Intensity200
        visible: root.sideBar !== null && root.sideBar.IsSeparatorLineVisible
    }
}
