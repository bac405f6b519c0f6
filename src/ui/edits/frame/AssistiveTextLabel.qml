import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The assistive or validation text under an edit's frame, wrapped over as many lines as it needs. It wraps at words as
// a label of more than one line does: a word longer than the line breaks inside, so that a script's message of one
// long word neither runs past the edge nor holds the window.
VisualStateLabel {
    objectName: "assistiveText"
    maximumLineCount: 2147483647
    elide: Text.ElideNone
    leftPadding: Spacing.Gap14
    topPadding: Spacing.Gap4
    // The edit's input carries this text as its description.
    Accessible.ignored: true
}
