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

    Rectangle {
        id: bar

        objectName: "desktopHeaderBar"
        visible: root.showDesktopTitleBar
        width: root.width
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

    Item {
        id: body

        y: bar.height
        width: root.width
        height: root.height - bar.height
    }

    Binding { target: root.contentItem; property: "width"; value: body.width }
    Binding { target: root.contentItem; property: "height"; value: body.height }
}
