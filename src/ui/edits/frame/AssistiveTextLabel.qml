import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The assistive or validation text under an edit's frame, wrapped over as many lines as it needs.
VisualStateLabel {
    objectName: "assistiveText"
    maximumLineCount: 1000
    wrapMode: Text.WordWrap
    elide: Text.ElideNone
    leftPadding: Spacing.Gap14
    topPadding: Spacing.Gap4
    // The edit's input carries this text as its description.
    Accessible.ignored: true
}
