import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The action-menu footer on a phone: the menu at the left, the primary action as a text button of at most 400 in the
// middle, the secondary action at the right, both side buttons as high as the row. Captions stand below the icons in
// portrait and beside them in landscape.
Rectangle {
    id: root

    required property ActionMenuPageFooterViewModel viewModel

    objectName: "actionMenuFooter"
    implicitHeight: Math.max(menu.implicitHeight, secondary.implicitHeight, primary.implicitHeight) + 16
                    + Device.SafeInsets.bottom
    // White in the light theme; the shade of white that stays dark in the dark one.
    color: Theme.General_IntensityWhiteX1

    Item {
        x: 8 + Device.SafeInsets.left
        y: 8
        width: root.width - 16 - Device.SafeInsets.left - Device.SafeInsets.right
        height: root.height - 16 - Device.SafeInsets.bottom

        FooterPhoneSideButton {
            id: menu

            height: parent.height
            objectName: "menuItems"

            Tracking.track: true
            button: root.viewModel.LeftButton
            primaryImageSource: Icon.MoreCircle
            caption: root.viewModel.LeftButton.Caption
        }

        FooterPrimaryTextButton {
            id: primary

            anchors.verticalCenter: parent.verticalCenter
            x: menu.width + (parent.width - menu.width - secondary.width - width) / 2
            width: Math.min(400, parent.width - menu.width - secondary.width)
            button: root.viewModel.PrimaryButton
            footerMode: root.viewModel.Mode
        }

        FooterPhoneSideButton {
            id: secondary

            height: parent.height
            objectName: "secondaryAction"
            anchors.right: parent.right
            button: root.viewModel.RightButton
            primaryImageSource: root.viewModel.RightButton.Source
            caption: root.viewModel.RightButton.Caption
        }
    }
}
