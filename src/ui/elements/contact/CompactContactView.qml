import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A contact in one row under a line: the caption and both texts, and at most two round buttons. Under the mouse, or
// under a finger while it touches, the row lights up while a tap on it runs something, but not while the mouse is on a
// button, nor for a finger that came down on one.
Item {
    id: root

    required property ContactElementViewModel viewModel
    readonly property bool isHighlighted: (rowHover.hovered && !primaryHover.hovered && !secondaryHover.hovered
                                           || rowTouch.active && !isOnButton(rowTouch.point.pressPosition))
                                          && viewModel.ContactTapCommand !== null

    function isOnButton(position: point): bool {
        for (const button of [primary, secondary]) {
            if (button.visible && button.contains(button.mapFromItem(root, position)))
                return true;
        }
        return false;
    }

    objectName: viewModel.Id
    implicitHeight: 1 + Math.max(texts.implicitHeight, buttons.implicitHeight)
    Accessible.role: Accessible.Grouping
    Accessible.name: viewModel.Caption

    MouseHover { id: rowHover }

    // A finger never hovers, so its contact stands for it until it is lifted. It lies over the buttons, which would
    // keep a touch from a handler beneath them, and only looks on.
    Item {
        anchors.fill: parent
        z: 1

        PointHandler {
            id: rowTouch
            acceptedDevices: PointerDevice.TouchScreen
        }
    }

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        color: root.isHighlighted ? Theme.Neutral_Intensity200 : "transparent"

        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Rectangle {
        width: root.width
        height: 1
        color: Theme.Neutral_Intensity300
    }

    Column {
        id: texts

        x: 16
        y: 1
        width: buttons.x - x
        topPadding: Spacing.Gap16
        bottomPadding: Spacing.Gap16

        AppLabel {
            objectName: "caption"
            width: texts.width
            text: root.viewModel.Caption
            visible: text !== ""
            font.pixelSize: Device.SmallText
        }

        AppLabel {
            objectName: "text1"
            width: texts.width
            text: root.viewModel.CombinedText
            visible: text !== ""
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.SmallText
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }

    Row {
        id: buttons

        x: root.width - width - 8
        y: 1
        height: root.height - 1
        spacing: 0

        GrayRoundButton {
            id: primary

            objectName: root.viewModel.PrimaryAction?.AutomationId ?? "primaryAction"
            anchors.verticalCenter: parent.verticalCenter
            // Its padding widens it already, and the other button stands right beside it.
            padding: Spacing.Gap8
            tapMarginX: 0
            tapMarginY: 0
            visible: root.viewModel.PrimaryAction !== null
            primaryImageSource: root.viewModel.PrimaryAction?.Icon ?? ""
            description: root.viewModel.PrimaryAction?.Caption ?? ""
            tapCommand: root.viewModel.PrimaryAction?.Command ?? null

            MouseHover { id: primaryHover }
        }

        GrayRoundButton {
            id: secondary

            objectName: root.viewModel.SecondaryAction?.AutomationId ?? "secondaryAction"
            anchors.verticalCenter: parent.verticalCenter
            // Its padding widens it already, and the other button stands right beside it.
            padding: Spacing.Gap8
            tapMarginX: 0
            tapMarginY: 0
            visible: root.viewModel.SecondaryAction !== null
            primaryImageSource: root.viewModel.SecondaryAction?.Icon ?? ""
            description: root.viewModel.SecondaryAction?.Caption ?? ""
            tapCommand: root.viewModel.SecondaryAction?.Command ?? null

            MouseHover { id: secondaryHover }
        }
    }
}
