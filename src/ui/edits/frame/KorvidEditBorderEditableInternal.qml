import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// An editable edit frame that takes everything from its own properties, for a framed input that has no edit behind
// it. The input is the content; it sets `hasFocus` when it gains and loses the focus, and takes the focus when a tap in
// the frame (`focusRequestedCommand`) sets `hasFocus`.
EditFrameLayout {
    id: root

    property string text
    // Shows the frame in the invalid colour; its owner says what is at fault, as in the assistive text.
    property bool hasError

    function follow() {
        root.currentVisualState = root.hasError ? VisualState.Invalid
                                                : root.hasFocus ? VisualState.ValidFocused : VisualState.ValidUnfocused;
    }

    // What a tap in the frame runs: it sets `hasFocus`, which only the input sets back.
    readonly property ICommand focusRequestedCommand: FocusRequestCommand {
        onRequested: root.hasFocus = true
    }

    hasText: !isBlank(text)
    onFrameTapped: root.focusRequestedCommand.Execute()
    // No validation stands behind this frame: the focus and the owner's fault choose its look.
    onHasFocusChanged: follow()
    onHasErrorChanged: follow()
    Component.onCompleted: if (hasError) follow()
}
