import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The theme's logo in the list page's header, placed as its configuration says within the parent less the logo's
// margins: the parent may be higher than the logo and its margins, as when the header's buttons set the row's height.
AppImage {
    id: root

    required property LogoConfigContainer logoConfig
    /// The ink of the built-in emblem, a line drawing: the header's title colour. A package's logo keeps its own.
    property color emblemColor
    readonly property real areaWidth: parent.width - logoConfig.Margins.left - logoConfig.Margins.right
    readonly property real areaHeight: parent.height - logoConfig.Margins.top - logoConfig.Margins.bottom

    objectName: "logo"
    source: logoConfig.LogoSource
    height: logoConfig.LogoHeight
    width: Math.min(areaWidth, implicitHeight > 0 ? implicitWidth * height / implicitHeight : height)
    x: logoConfig.Margins.left + (logoConfig.HorizontalAlignment & Qt.AlignLeft ? 0 : (areaWidth - width) / 2)
    y: logoConfig.Margins.top + (logoConfig.VerticalAlignment & Qt.AlignTop ? 0
                                 : logoConfig.VerticalAlignment & Qt.AlignBottom ? areaHeight - height
                                 : (areaHeight - height) / 2)
    fillMode: Image.PreserveAspectFit

    Binding on color {
        when: root.source === Icon.TambrelEmblem
        value: root.emblemColor
    }
}
