import QtQuick
import Tambrel.Theme

// One line of body text, cut at the end. It is plain text, so record data never becomes markup.
Text {
    color: Theme.Neutral_Intensity900
    font.family: Fonts.Medium
    font.pixelSize: Device.Body1
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    wrapMode: maximumLineCount === 1 ? Text.NoWrap : Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: objectName ? text : ""
}
