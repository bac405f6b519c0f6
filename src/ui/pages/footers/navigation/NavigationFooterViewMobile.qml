import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The navigation footer on a phone: five equal columns with the round primary action in the middle. Captions stand
// below the icons in portrait and beside them in landscape. Each side button takes the row's height and, upright, its
// column but for its margins, which leave the inner two a little further from the primary action; it keeps no padding
// of its own. Previous and next are disabled where there is nowhere to go. A caption takes at most two lines, so that
// a long one of the script's raises the row by one line at most.
Rectangle {
    id: root

    required property NavigationFooterViewModel viewModel
    readonly property real columnWidth: (width - Device.SafeInsets.left - Device.SafeInsets.right - 32) / 5

    objectName: "navigationFooter"
    // As high as the tallest button shows itself.
    implicitHeight: Math.max(left.implicitHeight, leftInner.implicitHeight, primary.implicitHeight,
                             rightInner.implicitHeight, right.implicitHeight) + 16 + Device.SafeInsets.bottom
    // White in the light theme; the shade of white that stays dark in the dark one.
    color: Theme.General_IntensityWhiteX1

    Row {
        id: columns

        x: 16 + Device.SafeInsets.left
        y: 8
        height: root.implicitHeight - 16 - Device.SafeInsets.bottom

        Item {
            width: root.columnWidth
            height: parent.height

            NavigationFooterSideButton {
                id: left

                objectName: "leftOuterAction"
                marginLeft: Spacing.Gap8
                marginRight: Spacing.Gap8

                Tracking.track: true
                button: root.viewModel.LeftOuterButton
                primaryImageSource: Icon.MoreCircle
                caption: root.viewModel.LeftOuterButton.Caption
            }
        }

        Item {
            width: root.columnWidth
            height: parent.height

            NavigationFooterSideButton {
                id: leftInner

                objectName: "leftInnerAction"
                marginLeft: 0
                marginRight: Spacing.Gap8
                Tracking.track: true
                isEnabled: root.viewModel.LeftInnerButton.IsEnabled
                button: root.viewModel.LeftInnerButton
                primaryImageSource: Icon.ChevronLeft
                caption: Texts.general("Previous")
            }
        }

        Item {
            width: root.columnWidth
            height: parent.height

            FooterPrimaryIconButton {
                id: primary

                anchors.centerIn: parent
                button: root.viewModel.PrimaryButton
                svgPadding: Spacing.Gap15
            }
        }

        Item {
            width: root.columnWidth
            height: parent.height

            NavigationFooterSideButton {
                id: rightInner

                objectName: "rightInnerAction"
                marginLeft: Spacing.Gap8
                marginRight: 0
                isEnabled: root.viewModel.RightInnerButton.IsEnabled
                button: root.viewModel.RightInnerButton
                primaryImageSource: Icon.ChevronRight
                caption: Texts.general("Next")
            }
        }

        Item {
            width: root.columnWidth
            height: parent.height

            NavigationFooterSideButton {
                id: right

                objectName: "rightOuterAction"
                marginLeft: Spacing.Gap8
                marginRight: Spacing.Gap8
                button: root.viewModel.RightOuterButton
                primaryImageSource: Icon.ListBranches
                caption: Texts.general("Navigation")
            }
        }
    }
}
