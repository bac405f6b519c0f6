import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The list page's header: the compact one on phones, on large screens the neutral one or the one with the theme's
// logo and colours. The page gives it a height between `collapsedHeight` and its implicit height as the list
// scrolls.
Rectangle {
    id: root

    required property ListPageViewModel viewModel
    property var headerBackgroundColor
    readonly property real collapsedHeight: content.item?.collapsedHeight ?? implicitHeight

    objectName: "listHeader"
    implicitHeight: content.item?.implicitHeight ?? 0
    color: headerBackgroundColor ?? Theme.Color(viewModel.ExpandedHeaderBackgroundColor)

    Loader {
        id: content

        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        height: root.height
        sourceComponent: !Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop ? compact
                       : root.viewModel.ShallUseLogoAndCustomColors ? desktopWithLogo : desktop
    }

    // qmllint disable unqualified
    Component { id: compact; ListHeaderCompactTemplate { viewModel: root.viewModel } }
    Component { id: desktop; ListHeaderDesktopTemplate { viewModel: root.viewModel } }
    Component { id: desktopWithLogo; ListHeaderDesktopWithLogoTemplate { viewModel: root.viewModel } }
    // qmllint enable unqualified
}
