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
    Accessible.name: viewModel.Title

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
            bottomPadding: Spacing.Gap16

            Column {
                width: content.width
                padding: Spacing.Gap16

                FullTextLabel {
                    objectName: "Title"
                    width: parent.width - 32
                    bottomPadding: Spacing.Gap12
                    rightPadding: Spacing.Gap10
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

                ViewHost {
                    anchors.right: parent.right
                    anchors.rightMargin: Spacing.Gap8
                    viewTemplate: PopUpOptionButton {
                        id: answer

                        required property PopUpOption viewModel

                        option: answer.viewModel
                        leftPadding: Spacing.Gap20
                        rightPadding: Spacing.Gap20
                        topPadding: Spacing.Gap10
                        bottomPadding: Spacing.Gap10
                        maxWidth: content.width - 16
                    }
                }
            }
        }
    }
}
