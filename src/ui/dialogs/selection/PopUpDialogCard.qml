import QtQuick
import Tambrel.Dialogs
import Tambrel.Theme

// The card of a selection dialog, centred on its page and at least 48 from its edges: the title and the message,
// which scroll when they are long, above the buttons, which its two layouts arrange.
Rectangle {
    id: root

    required property PopUpDialogViewModel viewModel
    required property Item page
    // Only the layout that fits the screen is shown.
    property bool active
    // The row of buttons.
    default property alias buttons: buttonRow.data

    readonly property real pagePadding: Spacing.Gap48

    objectName: "card"
    visible: active && viewModel.ShowContent
    width: Math.min(560, page.width - 2 * pagePadding)
    implicitHeight: scroll.y + texts.implicitHeight + buttonRow.height
    height: Math.min(implicitHeight, page.height - 2 * pagePadding)
    x: Math.round((page.width - width) / 2)
    y: Math.round((page.height - height) / 2)
    radius: 4
    color: Theme.General_IntensityWhiteX1

    Shadow { elevation: 8; radius: root.radius }

    AppScrollView {
        id: scroll

        y: 16
        width: root.width
        clip: true
        height: root.height - y - buttonRow.height

        Column {
            id: texts

            leftPadding: Spacing.Gap16
            rightPadding: Spacing.Gap16

            FullTextLabel {
                objectName: "title"
                width: texts.width - texts.leftPadding - texts.rightPadding
                bottomPadding: Spacing.Gap12
                visible: root.viewModel.Title !== ""
                text: root.viewModel.Title
                font.family: Fonts.Regular
                font.pixelSize: Device.Headline4
            }

            FullTextLabel {
                objectName: "message"
                width: texts.width - texts.leftPadding - texts.rightPadding
                visible: root.viewModel.Message !== ""
                text: root.viewModel.Message
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
            }
        }
    }

    Item {
        id: buttonRow

        anchors.bottom: parent.bottom
        width: root.width
        height: childrenRect.height
    }
}
