import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The floating panel of a dropdown menu. The page around it stays usable, and keeps the keyboard.
DropdownMenuContainerLayout {
    id: root

    required property DropdownMenuViewModel viewModel

    objectName: "dropdownMenu"
    clip: true
    anchorView: viewModel.Anchor
    shouldAddAnchorButton: false
    onCloseRequested: point => root.viewModel.OnTransparentAreaClicked(point)

    Rectangle {
        objectName: "dropdownPanel"
        implicitWidth: host.implicitWidth
        implicitHeight: host.implicitHeight
        radius: 8
        // The surface of menus, not General_IntensityWhite, which stays white in the dark theme under light options.
        color: Theme.General_IntensityWhiteX1
        border.color: Theme.General_IntensityOutline // A shadow hardly shows on a dark page.
        Accessible.role: Accessible.PopupMenu
        Accessible.name: root.viewModel.AccessibleName

        Shadow { elevation: 8; radius: 8 }
        InputBarrier {}

        ViewHost {
            id: host

            anchors.fill: parent
            clip: true
            viewModel: root.viewModel.Content
        }
    }
}
