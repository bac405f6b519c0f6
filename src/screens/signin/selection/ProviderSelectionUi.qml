import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The first screen of a sign-in: a greeting and one button per identity provider.
LoginBaseView {
    id: root

    required property ProviderSelectionViewModel viewModel

    objectName: "LoginView"
    banner: viewModel.Banner

    FullTextLabel {
        objectName: "Login.title"
        width: parent.width
        topPadding: Spacing.Gap32
        bottomPadding: Spacing.Gap8
        text: Texts.general("LoginTitle")
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Light
        font.pixelSize: Device.Headline1
    }

    VerticalLine { anchors.horizontalCenter: parent.horizontalCenter }

    LoginUiButtonList {
        objectName: "Login.buttons"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(320, root.contentWidth)
        buttons: root.viewModel.ListOfButtons
    }

    Item {
        width: parent.width
        height: 16
        visible: report.visible
    }

    SendReportButton {
        id: report

        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.viewModel.IsSendReportButtonVisible
    }
}
