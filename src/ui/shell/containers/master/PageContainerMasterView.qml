import QtQuick
import Tambrel.Shell

// The pages of the current main-menu entry, beside the menu.
ContentSwitchView {
    objectName: "PageContainerMaster"
}
