import QtQuick
import Tambrel.Theme

// An entry for a typed value: a date, a time or a number. Its `box` keeps the text and the value in step.
KorvidEntry {
    id: root

    property TypedTextBox box

    isNumeric: true
    text: box?.text ?? ""
    onTextEdited: box.textEdited(text)
    UserFocus.onIsFocusedChanged: {
        if (!UserFocus.isFocused)
            box.unfocused();
        else if (box.focused())
            selecting.restart();
    }

    // Selects after the press that gave the focus has placed the cursor, from the end back to the start, so that the
    // start of a long text shows and typing replaces it all.
    Timer {
        id: selecting

        interval: 0
        onTriggered: root.select(root.text.length, 0)
    }

    Binding {
        target: root.box
        property: "isReadOnly"
        value: root.readOnly
    }
}
