import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The frame of a text edit: caption, the outlined input with an optional trailing button, and the line below it with
// the assistive text and the character counter. `content` is the input; `trailing` stands at the frame's end.
Item {
    id: root

    required property AbstractTextEditViewModel viewModel
    default property alias content: inputSlot.data
    property alias trailing: trailingSlot.data
    property bool trailingVisible
    // The height of the input, which the frame does not measure itself.
    property real inputHeight

    readonly property int state_: viewModel.CurrentVisualState
    readonly property bool invalid: state_ === VisualState.Invalid || state_ === VisualState.InvalidDb
    readonly property real inputPadding: 12

    objectName: viewModel.Id
    // Summed here rather than by a Column, which would know its height only after the first layout and so make the
    // page's grid move its cards once more.
    implicitHeight: bottomLine.y + (bottomLine.visible ? bottomLine.height : 0)

    Item {
        id: column

        width: root.width
        height: root.implicitHeight

        AppLabel {
            id: caption

            objectName: "caption"
            width: parent.width
            visible: text !== ""
            text: root.viewModel.CaptionEmphasized !== "" ? root.viewModel.CaptionEmphasized : root.viewModel.Caption
            color: root.invalid ? Theme.Danger_Intensity500 : Theme.Neutral_Intensity700
            font.family: root.viewModel.CaptionEmphasized !== "" ? Fonts.Medium : Fonts.Regular
            font.pixelSize: root.viewModel.CaptionEmphasized !== "" ? Device.Body1 : Device.Caption
        }

        Rectangle {
            id: border

            objectName: "editBorder"
            y: caption.visible ? caption.height + 4 : 0
            width: parent.width
            height: Math.max(root.inputHeight, root.trailingVisible ? trailingSlot.height : 0) + 2 * root.inputPadding
            radius: 4
            color: root.viewModel.ReadOnly ? Theme.Neutral_Intensity100 : Theme.General_IntensityWhiteX1
            border.width: root.state_ === VisualState.ValidFocused || root.invalid && root.viewModel.IsFocused ? 2 : 1
            border.color: root.invalid ? Theme.Danger_Intensity500
                        : root.viewModel.ReadOnly ? Theme.Neutral_Intensity300
                        : root.state_ === VisualState.ValidFocused ? Theme.Primary_Intensity500
                        : root.state_ === VisualState.ValidHovered ? Theme.Neutral_Intensity600
                        : Theme.Neutral_Intensity400

            HoverHandler {
                onHoveredChanged: root.viewModel.IsEditHovered = hovered
            }

            Item {
                id: inputSlot

                x: root.inputPadding
                y: root.inputPadding
                width: border.width - 2 * root.inputPadding - (root.trailingVisible ? trailingSlot.width + 8 : 0)
                height: root.inputHeight
            }

            Item {
                id: trailingSlot

                visible: root.trailingVisible
                anchors.right: parent.right
                anchors.rightMargin: root.inputPadding - 4
                anchors.verticalCenter: parent.verticalCenter
                width: childrenRect.width
                height: childrenRect.height
            }
        }

        Item {
            id: bottomLine

            y: border.y + border.height + 4
            width: parent.width
            height: Math.max(assistive.implicitHeight, counter.implicitHeight)
            visible: !root.viewModel.IsEditAChildEdit

            FullTextLabel {
                id: assistive

                objectName: "assistiveText"
                width: parent.width - (counter.text !== "" ? counter.implicitWidth + 12 : 0)
                text: root.viewModel.CurrentAssistiveText
                color: root.invalid ? Theme.Danger_Intensity500 : Theme.Neutral_Intensity600
                font.pixelSize: Device.Caption
            }

            AppLabel {
                id: counter

                objectName: "charCounter"
                anchors.right: parent.right
                text: root.viewModel.CurrentCharCounterText
                color: root.invalid ? Theme.Danger_Intensity500 : Theme.Neutral_Intensity600
                font.pixelSize: Device.Caption
            }
        }
    }
}
