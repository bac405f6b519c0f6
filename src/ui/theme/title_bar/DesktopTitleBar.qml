import QtQuick
import Tambrel.Theme

// The desktop's title bar for a page that lies over the whole window, the shell's own bar included: a black strip with
// the product's logo, where a drag moves the window. The page sets `visible`; a hidden strip takes no height, so the
// page can lay its content out from the strip's bottom on every device.
Rectangle {
    objectName: "desktopHeaderBar"
    height: visible ? Device.TitleBarHeight : 0
    color: Theme.General_IntensityBlack

    WindowTitleArea { objectName: "titleBarDragArea" }

    AppImage {
        objectName: "productLogo"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        height: Device.Icon24.height
        width: implicitWidth * height / Math.max(1, implicitHeight)
        source: Icon.LoginLogo
        color: Theme.General_IntensityWhite
        fillMode: Image.PreserveAspectFit
    }
}
