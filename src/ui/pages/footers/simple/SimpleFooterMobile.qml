import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The simple footer on a phone: the primary action across the footer, at most 400 wide.
Rectangle {
    id: root

    required property SimpleFooterViewModel viewModel

    objectName: "simpleFooter"
    implicitHeight: primary.implicitHeight + 16 + Device.SafeInsets.bottom
    // White in the light theme; the shade of white that stays dark in the dark one.
    color: Theme.General_IntensityWhiteX1

    FooterPrimaryTextButton {
        id: primary

        readonly property real room: root.width - 32 - Device.SafeInsets.left - Device.SafeInsets.right

        x: 16 + Device.SafeInsets.left + (room - width) / 2
        y: 8
        width: Math.max(160, Math.min(400, room))
        leftPadding: Spacing.Gap8
        rightPadding: Spacing.Gap8
        topPadding: Spacing.Gap14
        bottomPadding: Spacing.Gap13
        button: root.viewModel.PrimaryButton
        footerMode: root.viewModel.Mode
    }
}
