import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The navigation footer on a phone: five equal columns with the round primary action in the middle. Captions stand
// below the icons in portrait and beside them in landscape. Previous and next are disabled where there is nowhere to
// go.
Rectangle {
    id: root

    required property NavigationFooterViewModel viewModel
    readonly property real columnWidth: (width - Device.SafeInsets.left - Device.SafeInsets.right - 32) / 5

    objectName: "navigationFooter"
    implicitHeight: Math.max(left.implicitHeight, primary.implicitHeight) + 16 + Device.SafeInsets.bottom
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

            FooterPhoneCellButton {
                id: left

                objectName: "leftOuterAction"

                Tracking.track: true
                button: root.viewModel.LeftOuterButton
                primaryImageSource: Icon.MoreCircle
                caption: root.viewModel.LeftOuterButton.Caption
            }
        }

        Item {
            width: root.columnWidth
            height: parent.height

            FooterPhoneCellButton {
                objectName: "leftInnerAction"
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

            FooterPhoneCellButton {
                objectName: "rightInnerAction"
                isEnabled: root.viewModel.RightInnerButton.IsEnabled
                button: root.viewModel.RightInnerButton
                primaryImageSource: Icon.ChevronRight
                caption: Texts.general("Next")
            }
        }

        Item {
            width: root.columnWidth
            height: parent.height

            FooterPhoneCellButton {
                objectName: "rightOuterAction"
                button: root.viewModel.RightOuterButton
                primaryImageSource: Icon.ListBranches
                caption: Texts.general("Navigation")
            }
        }
    }
}
