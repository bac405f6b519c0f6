import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A page that fills the window, such as a scanner or a signature pad: its one content view, which fills it, with the
// desktop title bar above when asked. Its view or content says what the status bar shows over it through
// `StatusBar.textColor`.
PageLayoutInfoProvider {
    id: root

    property bool showDesktopTitleBar
    default property alias content: body.data
    readonly property Item contentItem: body.children.length > 0 ? body.children[0] : null

    DesktopTitleBar {
        id: bar

        visible: root.showDesktopTitleBar
        width: root.width
    }

    Item {
        id: body

        y: bar.height
        width: root.width
        height: root.height - bar.height
    }

    Binding { target: root.contentItem; property: "width"; value: body.width }
    Binding { target: root.contentItem; property: "height"; value: body.height }
}
