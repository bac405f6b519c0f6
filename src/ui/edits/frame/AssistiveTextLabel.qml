import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The assistive or validation text under an edit's frame, wrapped over as many lines as it needs.
VisualStateLabel {
    objectName: "assistiveText"
    // As many lines as the text needs.
    maximumLineCount: 2147483647
    // A word longer than the line is broken anywhere, as a label's is, so that a script's message of one long word
    // neither runs past the edge nor holds the window.
    wrapMode: hasUnbreakableRun(text) ? Text.WrapAnywhere : Text.WordWrap
    elide: Text.ElideNone
    leftPadding: Spacing.Gap14
    topPadding: Spacing.Gap4
    // The edit's input carries this text as its description.
    Accessible.ignored: true
}
