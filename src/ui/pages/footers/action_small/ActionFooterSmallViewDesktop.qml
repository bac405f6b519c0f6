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

    component SideButton: FooterSideButton {
        property bool isFull

        anchors.verticalCenter: parent.verticalCenter
        layout: isFull ? LayoutMode.CaptionRight : LayoutMode.CaptionNotShown
        svgPadding: 0
        svgRightPadding: isFull ? 8 : 0
        padding: 8
    }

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

        anchors { right: parent.right; rightMargin: 8 + Device.SafeInsets.right }
        y: 4

        SideButton {
            objectName: "leftOuterAction"
            Tracking.track: true
            isFull: root.isFull
            button: root.viewModel.LeftOuterButton
            primaryImageSource: Icon.MoreCircle
            caption: root.isFull ? root.viewModel.LeftOuterButton.Caption : ""
            leftPadding: root.isFull ? 0 : 8
            rightPadding: root.isFull ? 12 : 8
        }

        SideButton {
            objectName: "rightOuterAction"
            isFull: root.isFull
            button: root.viewModel.RightOuterButton
            primaryImageSource: root.viewModel.RightOuterButton.Source
            caption: root.isFull ? root.viewModel.RightOuterButton.Caption : ""
            leftPadding: root.isFull ? 4 : 8
            rightPadding: root.isFull ? 16 : 8
        }

        Item {
            width: primary.width + 8
            height: primary.height

            FooterPrimaryIconButton {
                id: primary

                button: root.viewModel.PrimaryButton
                svgPadding: 8
                leftPadding: 8
                rightPadding: 8
            }
        }
    }
}
