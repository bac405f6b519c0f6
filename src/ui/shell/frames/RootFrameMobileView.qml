pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// The root frame of phones: the pages on top, the notification strip below them, and the menu as a bar along the
// bottom edge. A page that was left may stay at the foot of the pages in a minimized form. Every pushed page covers
// the whole frame; the overlay layer covers everything.
RootFrameView {
    id: root

    readonly property MainViewModel shell: root.viewModel.Model
    // A full-screen page at rest hides what it covers, so that Tab stays on the page.
    readonly property bool isCovered: root.viewModel.PageContainerMasterFullScreen.CoversFrame

    objectName: "rootFrame"

    Rectangle {
        anchors.fill: parent
        color: Theme.General_IntensityBlackX1
    }

    StartupScreen {
        anchors.fill: parent
        visible: !root.shell.IsEnabled
    }

    Item {
        objectName: "rootFrameGrid"
        anchors.fill: parent
        visible: root.shell.IsEnabled

        StartupScreen { anchors.fill: parent; objectName: "" }

        PageContainerMasterView {
            objectName: "PageContainerMaster"
            width: parent.width
            visible: !root.isCovered
            height: notification.y
            viewModel: root.viewModel.PageContainerMaster
        }

        ViewHost {
            objectName: "minimizedView"
            visible: !root.isCovered
            x: Device.SafeInsets.left
            width: parent.width - Device.SafeInsets.left - Device.SafeInsets.right
            y: notification.y - height
            viewModel: root.shell.CurrentMinimizedView
        }

        ViewHost {
            id: notification

            objectName: "permanentNotification"
            visible: !root.isCovered
            width: parent.width
            y: menuBar.y - height
            viewModel: root.shell.PermanentNotification
        }

        Rectangle {
            id: menuBar

            objectName: "menuBar"
            visible: !root.isCovered
            width: parent.width
            height: entries.height + Device.SafeInsets.bottom
            y: parent.height - height
            color: Theme.General_IntensityBlack

            Row {
                id: entries

                objectName: "mainMenu"
                x: Device.SafeInsets.left
                width: parent.width - Device.SafeInsets.left - Device.SafeInsets.right
                height: childrenRect.height

                Repeater {
                    id: bar

                    model: root.shell.Menu.MenuItems

                    ViewHost {
                        width: entries.width / Math.max(1, bar.count)
                        viewTemplate: MainMenuEntryMobile {}
                    }
                }
            }
        }

        InvisibleLabelForTest { objectName: "selectedMenuEntryId"; text: root.shell.SelectedMainMenuEntryId }
        InvisibleLabelForTest { objectName: "isSplitViewActive"; text: "false" }

        PageContainerMasterFullScreenView {
            anchors.fill: parent
            viewModel: root.viewModel.PageContainerMasterFullScreen

            // What the page leaves free does not reach the menu and the pages underneath.
            InputBarrier { z: -1 }
        }

        ViewHost {
            objectName: "overlayLayer"
            anchors.fill: parent
            viewModel: root.shell.OverlayView
        }
    }
}
