import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// What a root frame shows until the package's scripts run: the background picture alone. Drawing it at the window's
// size would hold up the first page by more than the rest of the window takes.
AppImage {
    objectName: "startupScreen"
    source: Icon.LoginBackground
    fillMode: Image.PreserveAspectCrop
    isDrawnInBackground: true
}
