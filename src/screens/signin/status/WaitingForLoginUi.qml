import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// Stands in the sign-in overlay while the user signs in on the identity provider's page.
LoginBaseView {
    id: root

    required property WaitingForLoginUiViewModel viewModel

    objectName: "LoginView"
    banner: viewModel.Banner
    isLogoVisible: false
    isAssistantVisible: false

    ProgressCircle {
        objectName: "download.circle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180
        strokeWidth: 4
        progress: NaN
        trackColor: ApplicationStyle.General_IntensityWhite
        trackOpacity: 0.2
    }

    FullTextLabel {
        objectName: "waitingForLogin.text"
        width: parent.width
        leftPadding: Spacing.Gap26
        rightPadding: Spacing.Gap26
        topPadding: Spacing.Gap73
        text: Texts.general("WaitingForLogin")
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
    }
}
