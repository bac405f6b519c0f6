import QtQuick
import Tambrel.Theme

// Holds the focus at an input whose edit has ended (its Done pressed, a suggestion chosen), where a screen reader still
// announces the input and what it holds. Focusing the input itself would begin the edit again; Tab from here goes on
// past the input. A FocusKeeper makes one inside an input as its edit ends, and a view may declare one.
Item {
    id: root

    required property Item input
    // How the window's FocusKeeper knows it, also while no screen reader listens.
    readonly property bool isFocusRest: true

    parent: root.input
    width: root.input?.width ?? 0
    height: root.input?.height ?? 0
    Accessible.role: Accessible.StaticText
    Accessible.name: root.input?.Accessible.name ?? ""
    Accessible.description: root.input?.text ?? ""
    Accessible.focusable: true
    // Keys that the rest leaves would reach the input as typed. Enter and Space begin the edit, as a tap does; Tab
    // and Escape go on to the window.
    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            root.input.forceActiveFocus(Qt.TabFocusReason);
            event.accepted = true;
            break;
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
        case Qt.Key_Escape:
            event.accepted = false;
            break;
        default:
            event.accepted = true;
        }
    }
}
