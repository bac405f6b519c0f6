import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// What a root frame shows until the package's scripts run: the background picture alone.
AppImage {
    objectName: "startupScreen"
    source: Icon.LoginBackground
    fillMode: Image.PreserveAspectCrop
}
