import QtQuick
import Tambrel.Theme

// A label that emphasises the parts of `text` which match `searchText`, or `pattern` where one is given.
HighlightedText {
    color: Theme.Neutral_Intensity900
    font.family: Fonts.Medium
    font.pixelSize: Device.Body1
    highlightColor: Theme.Primary_Intensity400
    highlightBackground: Theme.Primary_Intensity10
    highlightFont.family: Fonts.Bold
    highlightFont.pixelSize: font.pixelSize
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
