import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The small-action footer on a large screen: the menu, the right action and the round primary action at the right
// end, with the captions of the first two unless the footer is narrow.
Rectangle {
    id: root

    required property ActionFooterSmallViewModel viewModel
    property real hostWidth: -1
    readonly property bool isFull: choice.isFull

    objectName: "actionFooterSmall"
    implicitWidth: row.implicitWidth + 16 + Device.SafeInsets.left + Device.SafeInsets.right
    implicitHeight: row.implicitHeight + 8 + Device.SafeInsets.bottom
    color: Theme.General_IntensityWhiteX1

    DesktopTemplateChoice {
        id: choice

        hostWidth: root.hostWidth
    }

    Row {
        id: row

        anchors { right: parent.right; rightMargin: Spacing.Gap8 + Device.SafeInsets.right }
        y: 4

        FooterDesktopSideButton {
            objectName: "leftOuterAction"
            Tracking.track: true
            isFull: root.isFull
            button: root.viewModel.LeftOuterButton
            primaryImageSource: Icon.MoreCircle
            fullCaption: root.viewModel.LeftOuterButton.Caption
            leftPadding: root.isFull ? 0 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap12 : Spacing.Gap8
        }

        FooterDesktopSideButton {
            objectName: "rightOuterAction"
            isFull: root.isFull
            button: root.viewModel.RightOuterButton
            primaryImageSource: root.viewModel.RightOuterButton.Source
            fullCaption: root.viewModel.RightOuterButton.Caption
            leftPadding: root.isFull ? Spacing.Gap4 : Spacing.Gap8
            rightPadding: root.isFull ? Spacing.Gap16 : Spacing.Gap8
        }

        Item {
            width: primary.width + 8
            height: primary.height

            FooterPrimaryIconButton {
                id: primary

                button: root.viewModel.PrimaryButton
                svgPadding: Spacing.Gap8
                leftPadding: Spacing.Gap8
                rightPadding: Spacing.Gap8
            }
        }
    }
}
