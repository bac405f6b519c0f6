import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The line under an edit's frame: the assistive or validation text, and at its end the character counter. Hidden, it
// takes no height.
Item {
    id: root

    property string assistiveText
    property string charCounterText
    // Colours the labels; without one they stay neutral.
    property EditViewModelBase editViewModel

    height: visible ? Math.max(assistive.implicitHeight, charCounter.implicitHeight) : 0

    AssistiveTextLabel {
        id: assistive

        width: root.width - charCounter.width
        text: root.assistiveText
        editViewModel: root.editViewModel
    }

    VisualStateLabel {
        id: charCounter

        objectName: "charCounter"
        x: root.width - width
        width: Math.min(implicitWidth, root.width)
        topPadding: Spacing.Gap4
        horizontalAlignment: Text.AlignRight
        text: root.charCounterText
        editViewModel: root.editViewModel
    }
}
