import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The action-menu footer on a large screen: the menu and the secondary action at the left, with their captions unless
// the footer is narrow, and the primary action as a text button at the right end.
Rectangle {
    id: root

    required property ActionMenuPageFooterViewModel viewModel
    property real hostWidth: -1
    readonly property bool isFull: choice.isFull

    objectName: "actionMenuFooter"
    // The full row leaves 16 beside the primary action and 8 above and below it, the narrow one 32 beside, 7 above and
    // 8 below; the footer's own padding is 16 at either side.
    readonly property real primaryMargin: isFull ? Spacing.Gap16 : Spacing.Gap32

    implicitWidth: sides.implicitWidth + primary.implicitWidth + 2 * primaryMargin + 32 + Device.SafeInsets.left
                   + Device.SafeInsets.right
    implicitHeight: Math.max(sides.implicitHeight, primary.implicitHeight + primary.anchors.topMargin + Spacing.Gap8)
                    + Device.SafeInsets.bottom
    color: Theme.General_IntensityWhiteX1

    DesktopTemplateChoice {
        id: choice

        hostWidth: root.hostWidth
    }

    Row {
        id: sides

        x: 16 + Device.SafeInsets.left
        height: root.height - Device.SafeInsets.bottom

        FooterDesktopSideButton {
            objectName: "menuItems"
            Tracking.track: true
            isFull: root.isFull
            leftPadding: root.isFull ? Spacing.Gap16 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap16 : Spacing.Gap8
            button: root.viewModel.LeftButton
            primaryImageSource: Icon.MoreCircle
            fullCaption: root.viewModel.LeftButton.Caption
        }

        FooterDesktopSideButton {
            objectName: "secondaryAction"
            isFull: root.isFull
            leftPadding: root.isFull ? Spacing.Gap16 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap16 : Spacing.Gap8
            button: root.viewModel.RightButton
            primaryImageSource: root.viewModel.RightButton.Source
            fullCaption: root.viewModel.RightButton.Caption
        }
    }

    FooterPrimaryTextButton {
        id: primary

        anchors {
            right: parent.right
            rightMargin: Spacing.Gap16 + Device.SafeInsets.right + root.primaryMargin
            leftMargin: root.primaryMargin
            top: parent.top
            topMargin: root.isFull ? Spacing.Gap8 : Spacing.Gap7
        }
        minWidth: 128
        button: root.viewModel.PrimaryButton
        footerMode: root.viewModel.Mode
    }
}
