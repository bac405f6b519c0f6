import QtQuick
import Tambrel.Controls
import Tambrel.Loading
import Tambrel.Theme

// A spinner over the dimmed window; after a second the text and the Cancel button fade in.
PopupView {
    id: root

    required property WebServiceViewModel viewModel

    objectName: "WebServiceViewName"
    popup: viewModel
    Accessible.name: Texts.general("WebServiceLoadingContent")
    animation: PopupAnimation.None

    Column {
        objectName: "WebServicePopup"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 320)

        ProgressCircle {
            objectName: "CircleSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            progress: NaN
            running: root.viewModel.IsSpinning
            strokeWidth: 2
            trackOpacity: 0.2
            // White in both themes: it stands on the dimmed window, as the text does.
            spinnerColor: ApplicationStyle.General_IntensityWhite
        }

        Column {
            id: loadingContent

            objectName: "LoadingContent"
            width: parent.width
            opacity: 0

            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.Linear } }

            FullTextLabel {
                objectName: "LoadingText"
                width: parent.width
                topPadding: Spacing.Gap15
                bottomPadding: Spacing.Gap15
                horizontalAlignment: Text.AlignHCenter
                text: Texts.general("WebServiceLoadingContent")
                color: Theme.General_IntensityWhite
                font.pixelSize: Device.Body1
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 1
                height: 36
                color: Theme.General_IntensityWhite
                opacity: 0.2
            }

            Item { width: 1; height: 15 }

            TextButtonPositive {
                objectName: "button.cancel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.general("WebServiceCancelButton")
                buttonStyle: ButtonStyle.ButtonTextPrimary
                onClicked: root.viewModel.Cancel()
                Tracking.track: true
            }
        }

        Timer {
            running: root.visible
            interval: 1000
            onTriggered: loadingContent.opacity = 1
        }
    }
}
