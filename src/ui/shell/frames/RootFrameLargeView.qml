pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// The root frame of desktops and large screens: the title bar across the top, the menu as a column at the left, the
// pages beside it under the notification strip, and the quick action bar at the right. Full-screen pages cover the
// menu and the pages; the overlay layer covers everything.
RootFrameView {
    id: root

    readonly property MainViewModel shell: root.viewModel.Model
    readonly property real menuWidth: Device.MenuBarWidth || 68
    readonly property real titleHeight: titleBar.height
    readonly property real quickActionsWidth: quickActions.visible ? quickActions.implicitWidth : 0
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

        TitleBar {
            id: titleBar

            width: parent.width
            height: implicitHeight
            logo: root.shell.LogoConfig
        }

        Rectangle {
            objectName: "menuBar"
            visible: !root.isCovered
            y: root.titleHeight
            width: root.menuWidth
            height: parent.height - y
            color: Theme.General_IntensityBlack
        }

        ViewHost {
            id: notification

            objectName: "permanentNotification"
            visible: !root.isCovered
            x: root.menuWidth
            y: root.titleHeight
            width: parent.width - x - root.quickActionsWidth
            viewModel: root.shell.PermanentNotification
        }

        PageContainerMasterView {
            objectName: "PageContainerMaster"
            visible: !root.isCovered
            x: root.menuWidth
            y: notification.y + notification.height
            width: notification.width
            height: parent.height - y
            viewModel: root.viewModel.PageContainerMaster
        }

        InvisibleLabelForTest { objectName: "selectedMenuEntryId"; text: root.shell.SelectedMainMenuEntryId }
        InvisibleLabelForTest { objectName: "isSplitViewActive"; text: root.shell.IsSidebarActive }

        Column {
            objectName: "mainMenu"
            visible: !root.isCovered
            y: root.titleHeight + 16
            width: root.menuWidth + 16

            Repeater {
                model: root.shell.Menu.MenuItems

                ViewHost { viewTemplate: MainMenuEntryLarge {} }
            }
        }

        AppIcon {
            objectName: "productEmblem"
            anchors { left: parent.left; bottom: parent.bottom }
            anchors.leftMargin: root.shell.TambrelEmblemOffset.left
            anchors.bottomMargin: root.shell.TambrelEmblemOffset.bottom
            visible: root.shell.LogoConfig.IsLogoConfigDefined && !root.isCovered
            source: Icon.TambrelEmblem
            color: Theme.Neutral_Intensity800
        }

        ViewHost {
            id: quickActions

            objectName: "quickActionBar"
            anchors.right: parent.right
            y: root.titleHeight
            width: implicitWidth
            height: parent.height - y
            visible: root.shell.QuickActionBar !== null
            viewModel: root.shell.QuickActionBar
        }

        RoundedCornerOverlay {
            x: root.menuWidth
            y: root.titleHeight
            width: 10
            height: 10
            overlayColor: Theme.General_IntensityBlack
            topLeftRadius: 10
        }

        PageContainerMasterFullScreenView {
            y: root.titleHeight
            width: parent.width - root.quickActionsWidth
            height: parent.height - y
            viewModel: root.viewModel.PageContainerMasterFullScreen

            // What the page leaves free does not reach the menu and the pages underneath.
            InputBarrier { z: -1 }
        }

        RoundedCornerOverlay {
            y: root.titleHeight
            width: 10
            height: 10
            visible: root.viewModel.PageContainerMasterFullScreen.IsVisible
            overlayColor: Theme.General_IntensityBlack
            topLeftRadius: 10
        }

        RoundedCornerOverlay {
            x: parent.width - root.quickActionsWidth - width
            y: root.titleHeight
            width: 10
            height: 10
            overlayColor: Theme.General_IntensityBlack
            topRightRadius: 10
        }

        ViewHost {
            objectName: "overlayLayer"
            anchors.fill: parent
            viewModel: root.shell.OverlayView
        }
    }
}
