import QtQuick
import Tambrel.App
import Tambrel.Theme

// The window's first content: the logo on the sign-in background.
AppImage {
    source: Icon.LoginBackground
    fillMode: Image.PreserveAspectCrop

    AppImage {
        objectName: "logo"
        anchors.centerIn: parent
        source: Icon.LoginLogo
    }
}
