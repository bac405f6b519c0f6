import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The editable frame of an edit, top to bottom: an emphasised caption, the painted line around the input and its
// trailing view with the caption inside or on the line, then the assistive text and the character counter.
//
// The input is the `content`; the frame places it inside its padding and sizes its width. The caption moves onto the
// line while the edit has the focus or a text that is not blank.
Item {
    id: root

    // What is declared inside: the input, the first item, and helpers that are no items.
    default property list<QtObject> contentData
    property Item content: EditFrameSupport.FirstItem(contentData)
    property Item trailingView
    property bool isTrailingViewVisible
    property color contentBackgroundColor: "#00ffffff"

    // The input holds more than white space.
    property bool hasText
    property string caption
    property string captionEmphasized
    property bool hasFocus
    property int currentVisualState: VisualState.ValidUnfocused
    property thickness inputViewPadding: EditFrameSupport.InputViewPadding
    // Beside a shown trailing view. Its owner may set it; a new `inputViewPadding` sets it again, to that padding
    // without its right side.
    property thickness inputViewPaddingWithTrailingView: EditFrameSupport.WithoutRight(EditFrameSupport.InputViewPadding)
    property bool showAssistiveTextAndCharCounter: true
    property string currentAssistiveText
    property string currentCharCounterText

    // Told while a pointer hovers the frame, and read by the labels under it; without one they stay neutral.
    property EditViewModelBase editViewModel

    readonly property thickness contentPadding: isTrailingViewVisible ? inputViewPaddingWithTrailingView
                                                                      : inputViewPadding

    // A tap in the frame outside the input.
    signal frameTapped

    onInputViewPaddingChanged: inputViewPaddingWithTrailingView = EditFrameSupport.WithoutRight(inputViewPadding)

    function isBlank(value) {
        return (value ?? "").trim() === "";
    }

    // A label's own height stays its implicit one: bound to that, it lays its text out again at each change and
    // loops. Hidden, it takes no room.
    readonly property real emphasisedCaptionHeight: emphasisedCaption.visible ? emphasisedCaption.implicitHeight : 0

    implicitHeight: emphasisedCaptionHeight + frameGrid.height + underFrame.height

    AppLabel {
        id: emphasisedCaption

        objectName: "caption"
        width: root.width
        visible: !root.isBlank(root.captionEmphasized)
        text: root.captionEmphasized
        horizontalAlignment: Text.AlignLeft
    }

    Item {
        id: frameGrid

        readonly property real borderMarginTop: 8

        objectName: "editBorder"
        y: root.emphasisedCaptionHeight
        width: root.width
        height: frame.y + frame.height

        BaseEditFrame {
            id: frame

            y: frameGrid.borderMarginTop
            width: frameGrid.width
            height: Math.max(presenter.implicitHeight, trailingHolder.implicitHeight)
            color: root.contentBackgroundColor
            editViewModel: root.editViewModel

            Item {
                id: presenter

                implicitHeight: (root.content ? root.content.implicitHeight : 0) + root.contentPadding.top
                                + root.contentPadding.bottom
                width: frame.width - trailingHolder.width
                height: frame.height

                Item {
                    id: contentArea

                    x: root.contentPadding.left
                    y: root.contentPadding.top
                    width: presenter.width - x - root.contentPadding.right
                    height: presenter.height - y - root.contentPadding.bottom
                }
            }

            Item {
                id: trailingHolder

                readonly property Item view: root.trailingView

                x: presenter.width
                visible: root.isTrailingViewVisible
                width: visible && view ? view.implicitWidth : 0
                height: frame.height
                implicitHeight: visible && view ? view.implicitHeight : 0
            }

            TapHandler {
                onTapped: root.frameTapped()
            }
        }

        EditFrame {
            id: painted

            anchors.fill: parent
            text: root.caption
            fontFamily: Fonts.Medium
            fontSizeInFrame: Device.Body1
            fontSizeOnBorder: Device.Label
            cornerRadius: 4
            borderWidth: root.hasFocus ? 2 : 1
            borderPadding: root.inputViewPadding
            borderMargin.top: frameGrid.borderMarginTop
            textOnBorderHorizontalPadding: Spacing.Gap4
            isTextOnBorder: root.hasFocus || root.hasText
            // In the order of VisualState. A hovered frame is black in the light theme and white in the dark one,
            // where black would vanish.
            borderColor: [Theme.Primary_Intensity400, Theme.Neutral_Intensity300, Theme.General_IntensityBlackX1,
                          Theme.Danger_Intensity400, Theme.Attention_Intensity400][root.currentVisualState]
                         ?? Theme.Neutral_Intensity300
            textColor: [Theme.Primary_Intensity400, Theme.Neutral_Intensity700, Theme.General_IntensityBlackX1,
                        Theme.Danger_Intensity400, Theme.Attention_Intensity400][root.currentVisualState]
                       ?? Theme.Neutral_Intensity700
        }

        InvisibleLabelForTest {
            objectName: "caption"
            visible: !root.isBlank(root.caption)
            text: root.caption
        }
    }

    AssistiveTextLine {
        id: underFrame

        y: frameGrid.y + frameGrid.height
        width: root.width
        visible: root.showAssistiveTextAndCharCounter
        assistiveText: root.currentAssistiveText
        charCounterText: root.currentCharCounterText
        editViewModel: root.editViewModel
    }

    // The input and the trailing view belong to whoever declared them; the frame only places them.
    ItemPlacement {
        item: root.content
        holder: contentArea
        // Centred where a trailing view makes the frame higher than the input.
        y: (contentArea.height - (root.content ? root.content.height : 0)) / 2
        width: contentArea.width
        controlsVisibility: true
    }
    ItemPlacement {
        item: root.trailingView
        holder: trailingHolder
        y: (trailingHolder.height - (root.trailingView ? root.trailingView.height : 0)) / 2
    }
}
