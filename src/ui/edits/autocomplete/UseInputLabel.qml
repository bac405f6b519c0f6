import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The typed text offered as the value itself: "Use", then the text in quotation marks, emphasised. A long text is cut
// at its end and keeps its closing mark.
Row {
    id: root

    required property string typedText

    AppLabel {
        text: Texts.general("AutoCompleteEdit_Use")
        color: Theme.Neutral_Intensity600
    }
    AppLabel {
        text: "\""
        color: Theme.Primary_Intensity400
    }
    AppLabel {
        objectName: "useInputText"
        width: Math.min(implicitWidth, root.width - x - closing.implicitWidth)
        text: root.typedText
        color: Theme.Primary_Intensity400

        Rectangle {
            z: -1
            anchors.fill: parent
            color: Theme.Primary_Intensity10
        }
    }
    AppLabel {
        id: closing

        text: "\""
        color: Theme.Primary_Intensity400
    }
}
