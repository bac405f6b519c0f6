import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The simple footer on a large screen: the primary action at the right end, between 160 and 400 wide.
Rectangle {
    id: root

    required property SimpleFooterViewModel viewModel

    objectName: "simpleFooter"
    implicitWidth: primary.implicitWidth + 48 + Device.SafeInsets.left + Device.SafeInsets.right
    implicitHeight: primary.implicitHeight + 16 + Device.SafeInsets.bottom
    color: Theme.General_IntensityWhiteX1

    FooterPrimaryTextButton {
        id: primary

        anchors { right: parent.right; rightMargin: Spacing.Gap32 + Device.SafeInsets.right }
        y: 8
        minWidth: 160
        maxWidth: 400
        button: root.viewModel.PrimaryButton
        footerMode: root.viewModel.Mode
    }
}
