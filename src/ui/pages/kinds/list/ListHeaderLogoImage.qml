import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The theme's logo in the list page's header, placed as its configuration says within the parent's width.
AppImage {
    id: root

    required property LogoConfigContainer logoConfig
    /// The ink of the built-in emblem, a line drawing: the header's title colour. A package's logo keeps its own.
    property color emblemColor

    objectName: "logo"
    source: logoConfig.LogoSource
    height: logoConfig.LogoHeight
    width: Math.min(parent.width - logoConfig.Margins.left - logoConfig.Margins.right,
                    implicitHeight > 0 ? implicitWidth * height / implicitHeight : height)
    y: logoConfig.Margins.top
    x: logoConfig.HorizontalAlignment & Qt.AlignLeft ? logoConfig.Margins.left
                                                     : (parent.width - width) / 2
    fillMode: Image.PreserveAspectFit

    Binding on color {
        when: root.source === Icon.TambrelEmblem
        value: root.emblemColor
    }
}
