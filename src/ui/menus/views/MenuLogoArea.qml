import QtQuick
import Tambrel.Menus
import Tambrel.Theme

// The band with the package's logo that ends a more menu. Below `config.LogoAreaHeight` it may hold a padding.
Rectangle {
    id: root

    required property LogoConfigContainer config

    color: config.LogoAreaBackground

    AppImage {
        objectName: "logo"
        readonly property thickness margins: root.config.Margins
        readonly property int alignment: root.config.HorizontalAlignment | root.config.VerticalAlignment
        readonly property real areaHeight: root.config.LogoAreaHeight

        x: alignment & Qt.AlignLeft ? margins.left
           : alignment & Qt.AlignRight ? root.width - width - margins.right
           : (root.width - width) / 2
        y: alignment & Qt.AlignTop ? margins.top
           : alignment & Qt.AlignBottom ? areaHeight - height - margins.bottom
           : (areaHeight - height) / 2
        height: root.config.LogoHeight
        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
        source: root.config.LogoSource

        // The built-in emblem is a line drawing that takes the theme's ink; a package's logo keeps its own colours.
        Binding on color {
            when: root.config.LogoSource === Icon.TambrelEmblem
            value: Theme.General_IntensityBlackX1
        }
    }
}
