import QtQuick
import QtQuick.Templates as T
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The large button of a selection screen: the item's icon on a white tile, and beside it two lines, the item's heading
// and its caption, one of them bold.
T.AbstractButton {
    id: root

    required property ImageButtonExViewModel button
    property bool isHeadingBold
    readonly property string heading: button.Heading
    readonly property string subtitle: button.Caption

    objectName: button.AutomationId
    implicitWidth: 320
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 2 * 12
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: subtitle ? heading + ", " + subtitle : heading
    Tracking.track: true
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    onClicked: {
        fade.flash(Theme.Primary_Intensity600);
        button.CommandAsync?.Execute(root);
    }

    background: Rectangle {
        color: fade.color
        radius: 8

        FocusRing {
            anchors.margins: -Spacing.Gap3
            radius: 11
            item: root
        }
    }

    Rectangle {
        id: tile

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Device.LoginIcon.width
        height: Device.LoginIcon.height
        radius: 4
        color: Theme.General_IntensityWhite

        AppImage {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) - 12
            height: width
            source: root.button.Source
            // A picture of the environment's own keeps its colours.
            color: Images.IsEmbedded(root.button.Source) ? Theme.Primary_Intensity400 : Theme.Default
        }
    }

    Column {
        id: texts

        x: tile.x + tile.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 12

        AppLabel {
            objectName: "heading"
            width: parent.width
            text: root.heading
            color: Theme.General_IntensityWhite
            font.family: root.isHeadingBold ? Fonts.Bold : Fonts.Medium
            font.pixelSize: Device.SmallText
            maximumLineCount: 2
            visible: text !== ""
        }

        AppLabel {
            objectName: "caption"
            width: parent.width
            text: root.subtitle
            color: Theme.General_IntensityWhite
            font.family: root.isHeadingBold ? Fonts.Medium : Fonts.Bold
            font.pixelSize: Device.SmallText
            maximumLineCount: 2
            visible: text !== ""
        }
    }

    ButtonBackground {
        id: fade

        restColor: Theme.Primary_Intensity400
        hoverColor: Theme.Primary_Intensity500
        isHovered: hover.hovered
    }

    MouseHover { id: hover }
}
