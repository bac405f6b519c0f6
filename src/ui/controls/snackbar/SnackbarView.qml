import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The bar at the bottom of a page: white text on a dark bar, with an optional button at its end. Anchor it to the
// page's bottom and sides: it is as high as its text needs, and shows itself while its view-model has a message.
Item {
    id: root

    property SnackbarViewModel viewModel
    readonly property bool isShown: viewModel?.IsVisible ?? false
    readonly property bool isPair: viewModel?.Mode === SnackbarMessageMode.PairMessage

    implicitHeight: bar.height + 12
    visible: bar.opacity > 0

    ShadowContentView {
        id: bar

        objectName: "Snackbar"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Spacing.Gap8; rightMargin: Spacing.Gap8 }
        height: root.isPair ? Math.max(pairText.implicitHeight, action.implicitHeight) : singleText.implicitHeight
        color: Theme.Neutral_Intensity900
        radius: 4
        elevation: 8
        // Takes its place, unseen, until there is a message.
        opacity: 0
        scale: 0.000001
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.viewModel?.Text ?? ""

        FullTextLabel {
            id: singleText

            objectName: "singleMessage.text"
            width: parent.width
            leftPadding: Spacing.Gap16
            rightPadding: Spacing.Gap16
            topPadding: Spacing.Gap12
            bottomPadding: Spacing.Gap12
            visible: !root.isPair && (root.viewModel?.IsVisible ?? false)
            text: root.viewModel?.Text ?? ""
            // White on the dark bar; in a dark theme the bar is light, and the text takes the page's colour.
            color: Theme.General_IntensityWhiteX1
            font.pixelSize: Device.SmallText
            horizontalAlignment: root.viewModel?.TextAlignment ?? Text.AlignLeft
        }

        FullTextLabel {
            id: pairText

            objectName: "pairMessage.text"
            anchors { left: parent.left; right: action.left; verticalCenter: parent.verticalCenter }
            leftPadding: Spacing.Gap16
            topPadding: Spacing.Gap11
            bottomPadding: Spacing.Gap12
            visible: root.isPair && (root.viewModel?.IsVisible ?? false)
            text: root.viewModel?.Text ?? ""
            color: Theme.General_IntensityWhiteX1
            font.pixelSize: Device.SmallText
        }

        TextButtonPositive {
            id: action

            objectName: "pairMessage.action"
            anchors.right: parent.right
            height: parent.height
            visible: root.isPair
            type: TextButtonType.Text
            horizontalPadding: Spacing.Gap16
            verticalPadding: 0
            cornerRadius: 0
            font.pixelSize: Device.SmallText
            text: root.viewModel?.Action?.Text ?? ""
            command: root.viewModel?.Action?.Command ?? null
            colorStyle: root.viewModel?.Action?.ColorStyle ?? ColorStyle.Primary
        }
    }

    states: State {
        name: "shown"
        when: root.isShown
        PropertyChanges { target: bar; opacity: 1; scale: 1 }
    }

    transitions: [
        Transition {
            to: "shown"
            SequentialAnimation {
                PropertyAction { target: bar; property: "scale"; value: 0.8 }
                ParallelAnimation {
                    NumberAnimation { target: bar; property: "opacity"; duration: 250; easing.type: Easing.InOutSine }
                    NumberAnimation { target: bar; property: "scale"; duration: 250; easing.type: Easing.InOutSine }
                }
            }
        },
        Transition {
            from: "shown"
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation { target: bar; property: "scale"; to: 0.8; duration: 250 }
                    NumberAnimation { target: bar; property: "opacity"; duration: 250; easing.type: Easing.InOutSine }
                }
                PropertyAction { target: bar; property: "scale"; value: 0.000001 }
            }
        }
    ]
}
