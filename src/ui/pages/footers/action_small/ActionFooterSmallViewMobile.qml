import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The small-action footer on a phone: three equal columns with the round primary action in the middle. Captions
// stand below the icons in portrait and beside them in landscape; the side buttons take their column's height, and in
// portrait its width too.
Rectangle {
    id: root

    required property ActionFooterSmallViewModel viewModel
    readonly property real columnWidth: (width - Device.SafeInsets.left - Device.SafeInsets.right - 32) / 3

    objectName: "actionFooterSmall"
    implicitHeight: Math.max(left.implicitHeight, primary.implicitHeight, right.implicitHeight) + 16
                    + Device.SafeInsets.bottom
    // White in the light theme; the shade of white that stays dark in the dark one.
    color: Theme.General_IntensityWhiteX1

    Row {
        x: 16 + Device.SafeInsets.left
        y: 8
        height: root.height - 16 - Device.SafeInsets.bottom

        Item {
            width: root.columnWidth
            height: parent.height

            FooterPhoneCellButton {
                id: left

                objectName: "leftOuterAction"

                Tracking.track: true
                fillsCell: true
                button: root.viewModel.LeftOuterButton
                primaryImageSource: Icon.MoreCircle
                caption: root.viewModel.LeftOuterButton.Caption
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
                id: right

                objectName: "rightOuterAction"
                fillsCell: true
                button: root.viewModel.RightOuterButton
                primaryImageSource: root.viewModel.RightOuterButton.Source
                caption: root.viewModel.RightOuterButton.Caption
            }
        }
    }
}
