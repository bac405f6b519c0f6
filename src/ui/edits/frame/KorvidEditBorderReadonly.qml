import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The look of a read-only edit: a filled box without a line, its caption small above the value, or larger alone when
// the value is blank. No focus, no hover, no colours of state.
Item {
    id: root

    required property EditViewModelBase viewModel
    // The border's; this box only places them.
    property Item content
    property Item trailingView

    readonly property bool hasText: viewModel.HasText
    readonly property bool hasCaption: !isBlank(viewModel.Caption)

    function isBlank(value) {
        return (value ?? "").trim() === "";
    }

    // A label's own height stays its implicit one: bound to that, it lays its text out again at each change and
    // loops. Hidden, it takes no room.
    readonly property real emphasisedCaptionHeight: emphasisedCaption.visible ? emphasisedCaption.implicitHeight : 0

    implicitHeight: emphasisedCaptionHeight + boxGrid.height + underBox.height

    AppLabel {
        id: emphasisedCaption

        objectName: "caption"
        width: root.width
        visible: !root.isBlank(root.viewModel.CaptionEmphasized)
        text: root.viewModel.CaptionEmphasized
        horizontalAlignment: Text.AlignLeft
    }

    Item {
        id: boxGrid

        objectName: "editBorder"
        y: root.emphasisedCaptionHeight
        width: root.width
        height: box.y + box.height

        Rectangle {
            id: box

            y: 8
            width: boxGrid.width
            height: Math.max(stack.implicitHeight, trailingHolder.implicitHeight)
            radius: 4
            color: Theme.Neutral_Intensity100

            // Placed by bindings rather than a positioner, so that its height follows a new width at once: a list
            // measures its cards before the next polish.
            Item {
                id: stack

                readonly property bool isFull: root.hasText && root.hasCaption
                readonly property real topPadding: isFull ? Spacing.Gap8 : Spacing.Gap18
                readonly property real bottomPadding: isFull ? Spacing.Gap10 : Spacing.Gap18
                readonly property real spacing: Spacing.Gap3
                readonly property real captionHeight: root.hasCaption ? captionLabel.implicitHeight : 0

                x: 14
                y: (box.height - height) / 2
                width: box.width - trailingHolder.width - x
                height: implicitHeight
                implicitHeight: topPadding + captionHeight + (isFull ? spacing : 0) + presenter.height
                                + bottomPadding

                AppLabel {
                    id: captionLabel

                    y: stack.topPadding
                    width: stack.width
                    visible: root.hasCaption
                    text: root.viewModel.Caption
                    color: Theme.Neutral_Intensity700
                    font.pixelSize: root.hasText ? Device.Label : Device.Body1
                }

                Item {
                    id: presenter

                    y: captionLabel.y + stack.captionHeight + (stack.isFull ? stack.spacing : 0)
                    width: stack.width
                    visible: root.hasText
                    implicitHeight: root.content ? root.content.implicitHeight : 0
                    height: root.hasText ? implicitHeight : 0
                }
            }

            Item {
                id: trailingHolder

                readonly property Item view: root.trailingView

                x: box.width - width
                visible: root.viewModel.IsTrailingViewVisible
                width: visible && view ? view.implicitWidth : 0
                height: box.height
                implicitHeight: visible && view ? view.implicitHeight : 0
            }
        }

        InvisibleLabelForTest {
            objectName: "caption"
            visible: root.hasCaption
            text: root.viewModel.Caption
        }

        InvisibleLabelForTest {
            objectName: "currentInput"
            text: root.viewModel.Text
        }
    }

    AssistiveTextLine {
        id: underBox

        y: boxGrid.y + boxGrid.height
        width: root.width
        visible: !root.viewModel.IsEditAChildEdit
        assistiveText: root.viewModel.CurrentAssistiveText
        charCounterText: root.viewModel.CurrentCharCounterText
        editViewModel: root.viewModel
    }

    ItemPlacement {
        item: root.content
        holder: presenter
        width: presenter.width
        controlsVisibility: true
        shown: root.hasText
    }
    ItemPlacement {
        item: root.trailingView
        holder: trailingHolder
        y: (trailingHolder.height - (root.trailingView ? root.trailingView.height : 0)) / 2
    }
}
