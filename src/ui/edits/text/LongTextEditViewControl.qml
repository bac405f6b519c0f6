import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A framed input of several lines that needs no edit behind it, such as the description of a report. `text` is the
// frame's and follows the editor both ways; with `activateCharCounter` the counter shows the number of characters
// from the next change of the text on.
KorvidEditBorderEditableInternal {
    id: root

    property bool isReadOnly
    property bool activateCharCounter

    objectName: "LongTextEditViewInternalName"

    function setCharCounterTextIfActivated(text: string) {
        if (root.activateCharCounter)
            root.currentCharCounterText = String(text.length);
    }

    Component.onCompleted: setCharCounterTextIfActivated(root.text)

    LongTextEditor {
        id: editor

        objectName: "longTextEdit"
        text: root.text
        readOnly: root.isReadOnly
        onTextChanged: {
            if (root.text !== text)
                root.text = text;
            root.setCharCounterTextIfActivated(text);
        }
        UserFocus.onIsFocusedChanged: root.hasFocus = UserFocus.isFocused

        Connections {
            target: root

            function onHasFocusChanged() {
                if (root.hasFocus && !root.isReadOnly)
                    editor.forceActiveFocus();
            }
        }
    }
}
