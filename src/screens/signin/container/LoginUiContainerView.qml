import QtQuick
import Tambrel.Screens
import Tambrel.Shell
import Tambrel.Theme

// The sign-in overlay: the sign-in background under one screen at a time.
Item {
    id: root

    required property LoginUiContainer viewModel

    objectName: "LoginWizard"
    Accessible.role: Accessible.Pane

    AppImage {
        anchors.fill: parent
        source: Icon.LoginBackground
        fillMode: Image.PreserveAspectCrop
    }

    ContentSwitchView {
        anchors.fill: parent
        viewModel: root.viewModel.Container
    }
}
