import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// The figure of a dashboard card, with up to two short lines beside it and, on the sync card, up to four on the right.
Item {
    id: root

    property int number
    property string text
    property string rightText
    property bool hasRightText
    property string numberObjectName
    property string textObjectName
    property string rightTextObjectName

    implicitHeight: Math.max(figure.implicitHeight, left.implicitHeight, right.visible ? right.implicitHeight : 0)

    AppLabel {
        id: figure

        objectName: root.numberObjectName
        anchors.verticalCenter: parent.verticalCenter
        text: String(root.number)
        color: Theme.Neutral_Intensity900
        font.family: Fonts.Light
        font.pixelSize: Device.Headline1
        elide: Text.ElideNone
    }

    AppLabel {
        id: left

        objectName: root.textObjectName
        anchors.verticalCenter: parent.verticalCenter
        x: figure.implicitWidth + 4
        width: (root.hasRightText ? (root.width - x) / 2 : root.width - x)
        // Keeps the two texts of the sync card apart.
        rightPadding: root.hasRightText ? Spacing.Gap8 : 0
        text: root.text
        color: Theme.Neutral_Intensity900
        font.family: Fonts.Medium
        font.pixelSize: Device.Caption
        maximumLineCount: 2
        lineHeight: 0.9
    }

    AppLabel {
        id: right

        objectName: root.rightTextObjectName
        visible: root.hasRightText
        anchors.verticalCenter: parent.verticalCenter
        x: left.x + left.width
        width: root.width - x
        text: root.rightText
        color: Theme.Neutral_Intensity700
        font.family: Fonts.Medium
        font.pixelSize: Device.Caption
        maximumLineCount: 4
        wrapMode: Text.WordWrap
        lineHeight: 0.9
    }
}
