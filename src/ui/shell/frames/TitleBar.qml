import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// The large frame's title bar: the package's logo where its theme defines one for the frame, else the product's.
// Only a desktop window has one.
Rectangle {
    id: root

    required property LogoConfigContainer logo

    implicitHeight: Device.TitleBarHeight
    color: Theme.General_IntensityBlack

    WindowTitleArea { objectName: "titleBarDragArea" }

    AppImage {
        objectName: "productLogo"
        x: 24
        y: 9
        height: Device.Icon24.height
        width: implicitWidth * height / Math.max(1, implicitHeight)
        visible: Device.IsDesktop && !root.logo.IsLogoConfigDefined
        source: Icon.LoginLogo
        color: Theme.General_IntensityWhite
        fillMode: Image.PreserveAspectFit
    }

    AppImage {
        readonly property int horizontal: root.logo.HorizontalAlignment & Qt.AlignHorizontal_Mask
        readonly property int vertical: root.logo.VerticalAlignment & Qt.AlignVertical_Mask
        readonly property real space: root.height - root.logo.Margins.top - root.logo.Margins.bottom

        objectName: "customLogo"
        visible: Device.IsDesktop && root.logo.IsLogoConfigDefined
        source: root.logo.LogoSource
        height: root.logo.LogoHeight
        width: implicitWidth * height / Math.max(1, implicitHeight)
        fillMode: Image.PreserveAspectFit
        x: horizontal === Qt.AlignLeft ? root.logo.Margins.left
                                        : (root.width + root.logo.Margins.left - root.logo.Margins.right - width) / 2
        y: root.logo.Margins.top + (vertical === Qt.AlignTop ? 0 : vertical === Qt.AlignBottom ? space - height
                                                                                               : (space - height) / 2)
    }
}
