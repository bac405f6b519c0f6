import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A text line of an overview: at most two lines, cut with an ellipsis, and no room while it is empty.
AppLabel {
    visible: text !== ""
    color: Theme.Neutral_Intensity900
    font.family: Fonts.Medium
    font.pixelSize: Device.Body2
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
}
