import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The window, faded behind the words that a report is on its way and a spinner. It holds every click and key until the
// report has gone.
PopupView {
    id: root

    required property SendingPopup viewModel

    objectName: "sendingPopup"
    popup: viewModel
    animation: PopupAnimation.Fade
    backgroundColor: "transparent"
    Accessible.name: message.text

    // The page's own background, white in the light theme and dark in the dark one. Only it is faded: the words stay
    // whole over the page that shows through.
    Rectangle {
        width: root.width
        height: root.height
        color: Qt.alpha(Theme.General_IntensityWhiteX1, 0.7)
    }

    Column {
        anchors.centerIn: parent
        width: root.width

        FullTextLabel {
            id: message

            x: Spacing.Gap16
            width: parent.width - 32
            topPadding: Spacing.Gap16
            bottomPadding: Spacing.Gap32
            horizontalAlignment: Text.AlignHCenter
            text: Texts.general("SendingDiagnosticReport")
            color: Theme.Neutral_Intensity900
            font.family: Fonts.Medium
            font.pixelSize: Device.Headline3
        }

        ProgressCircle {
            objectName: "ProgressCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            progress: NaN
        }
    }
}
