import QtQuick
import Tambrel.Menus
import Tambrel.Theme

// The band with the package's logo that ends a more menu. Below `config.LogoAreaHeight` it may hold a padding.
Rectangle {
    id: root

    required property LogoConfigContainer config
    /// What lies beneath the band and shows through a translucent background.
    required property color backdrop
    /// The band's colour as seen: its own laid over the backdrop.
    readonly property color seenColor: Qt.tint(backdrop, color)
    readonly property bool isDark: 0.2126 * seenColor.r + 0.7152 * seenColor.g + 0.0722 * seenColor.b < 0.5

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

        // The built-in emblem is a line drawing in whichever ink reads on the band, which may be dark in either
        // theme; a package's logo keeps its own colours.
        Binding on color {
            when: root.config.LogoSource === Icon.TambrelEmblem
            value: root.isDark ? Theme.General_IntensityWhite : Theme.General_IntensityBlack
        }
    }
}
