import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The value of a property row, on as many lines as the list allows and cut at the end of the last.
AppLabel {
    required property PropertyViewModel row

    objectName: row?.ValueId ?? ""
    text: row?.Value ?? ""
    maximumLineCount: row?.MaxLines ?? 1
}
