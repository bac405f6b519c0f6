import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The caption of a property row: one line cut at its end unless the layout allows more.
AppLabel {
    required property PropertyViewModel row

    objectName: row?.CaptionId ?? ""
    text: row?.Caption ?? ""
    color: Theme.Neutral_Intensity700
}
