import QtQuick
import Tambrel.Edits

// An editable edit frame that takes everything from its own properties, for a framed input that has no edit behind
// it. The input is the content; it sets `hasFocus` when it gains and loses the focus, and takes the focus when a tap in
// the frame sets `hasFocus`.
EditFrameLayout {
    id: root

    property string text

    hasText: !isBlank(text)
    onFrameTapped: root.hasFocus = true
    // No validation stands behind this frame: the focus alone chooses its look.
    onHasFocusChanged: root.currentVisualState = root.hasFocus ? VisualState.ValidFocused : VisualState.ValidUnfocused
}
