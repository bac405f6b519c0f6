pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Dialogs
import Tambrel.Screens
import Tambrel.Theme

// A question about crash or usage reports: a card of at most 400 wide, centred over the window, with its answers in
// one column. A click beside the card closes it without an answer.
PopupView {
    id: root

    required property TelemetryConsentViewModel viewModel

    objectName: viewModel.PageId
    popup: viewModel

    Rectangle {
        id: card

        objectName: "card"
        width: Math.min(400, root.width - 40)
        height: content.implicitHeight
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        radius: 4
        color: Theme.General_IntensityWhiteX1

        Shadow { elevation: 8; radius: card.radius }

        Column {
            id: content

            width: card.width
            bottomPadding: 16

            Column {
                width: content.width
                padding: 16

                FullTextLabel {
                    objectName: "Title"
                    width: parent.width - 32
                    bottomPadding: 12
                    rightPadding: 10
                    text: root.viewModel.Title
                    font.family: Fonts.Regular
                    font.pixelSize: Device.Headline4
                }

                FullTextLabel {
                    objectName: "Text"
                    width: parent.width - 32
                    text: root.viewModel.Question
                    font.pixelSize: Device.SmallText
                }
            }

            Repeater {
                model: root.viewModel.AnswerList

                PopUpOptionButton {
                    id: answer

                    required property PopUpOption viewModel

                    option: answer.viewModel
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 10
                    bottomPadding: 10
                    maxWidth: content.width - 16
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                }
            }
        }
    }
}
