pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// Four buttons, each opening a popup menu of another kind.
SafeInsetColumn {
    id: root

    required property NativeDemoViewModel samples

    Item { width: 1; height: 10 }

    TextButtonPositive {
        width: root.innerWidth
        buttonStyle: ButtonStyle.ButtonContainedPrimary
        objectName: "MenuButton"
        text: "Simple Popup Menu : No Icons"
        command: root.samples.PopupMenuCommand
    }

    Item { width: 1; height: 10 }

    TextButtonPositive {
        width: root.innerWidth
        buttonStyle: ButtonStyle.ButtonContainedPrimary
        objectName: "MenuButton2"
        text: "Simple Popup Menu : with Icons"
        command: root.samples.PopupMenuItemWithIconCommand
    }

    Item { width: 1; height: 10 }

    TextButtonPositive {
        width: root.innerWidth
        buttonStyle: ButtonStyle.ButtonContainedPrimary
        objectName: "MenuButton3"
        text: "Show PopupMenu : with an Attachment"
        command: root.samples.PopupMenuWithAttachmentsCommand
    }

    Item { width: 1; height: 10 }

    TextButtonPositive {
        width: root.innerWidth
        buttonStyle: ButtonStyle.ButtonContainedPrimary
        objectName: "MenuButton4"
        text: "Show PopupMenu : with Navigation Menu Item"
        command: root.samples.PopupMenuWithNavigationMenuItemsCommand
    }
}
