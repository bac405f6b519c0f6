import QtQuick
import Tambrel.Pages
import Tambrel.Shell
import Tambrel.Theme

// The root of both root frames' views: it tells the frame when it appears.
Item {
    id: root

    required property RootFrameBase viewModel
    readonly property bool appeared: root.visible && root.Window.window !== null && root.Window.window.visible

    objectName: "CurrentRootFrame"
    clip: true
    StatusBar.textColor: root.viewModel.StatusBarTextColorStyle

    onAppearedChanged: {
        if (!root.appeared)
            return;
        Device.MenuBarWidth = root.viewModel.MenuBarWidth;
        root.viewModel.PageAppearing();
    }
    Component.onCompleted: {
        if (root.appeared) {
            Device.MenuBarWidth = root.viewModel.MenuBarWidth;
            root.viewModel.PageAppearing();
        }
    }
}
