pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// A label that wraps a text of any length, such as a record's notes. It lays out the text a portion at a time: the
// first at once, each further one when the user asks for it with the button under the text.
Column {
    id: root

    property alias text: portions.text
    property font font: Qt.font({ family: Fonts.Medium, pixelSize: Device.Body1 })
    property color color: Theme.Neutral_Intensity900
    readonly property alias hasMore: portions.hasMore

    TextPortions { id: portions }

    Repeater {
        model: portions

        FullTextLabel {
            id: label

            required property string portion
            required property int index

            objectName: "portion" + label.index
            width: root.width
            text: label.portion
            font: root.font
            color: root.color
            Accessible.name: label.portion
        }
    }
    PickerButton {
        objectName: "showMore"
        visible: portions.hasMore
        leftPadding: 0
        text: Texts.general("LongTextShowMore")
        font.family: Fonts.Bold
        color: Theme.Primary_Intensity500
        horizontalAlignment: Text.AlignLeft
        Accessible.name: text
        onClicked: portions.showMore()
    }
}
