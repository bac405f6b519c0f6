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
    wrapMode: maximumLineCount === 1 ? Text.NoWrap : hasUnbreakableRun(text) ? Text.WrapAnywhere : Text.Wrap
    Accessible.role: Accessible.StaticText
    // A label in markup is read without its tags.
    Accessible.name: textFormat === Text.PlainText ? text : Accessible.stripHtml(text)

    // Wrapping at word boundaries costs the square of a word's length, and a word longer than any line is broken
    // anywhere all the same: a script's text of one 100,000-character word would hold the window for half a minute.
    function hasUnbreakableRun(value: string): bool {
        if (value.length <= 2000)
            return false;
        let run = 0;
        for (let i = 0; i < value.length; ++i) {
            run = value.charCodeAt(i) <= 32 ? 0 : run + 1;
            if (run > 2000)
                return true;
        }
        return false;
    }
}
