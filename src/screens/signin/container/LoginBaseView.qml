pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// What every sign-in screen has: the logo and the assistant at the top, an optional banner beneath them, and the
// screen's own content, stacked and centred, in an area below them that scrolls when it is too tall.
//
// Everything lies on the sign-in background, which is dark in either theme, so texts on it are white.
Item {
    id: root

    property BannerViewModel banner
    property bool isLogoVisible: true
    property bool isAssistantVisible: true
    // The screen's items, one below the other; each sets its own width or centres itself.
    default property alias content: column.data
    readonly property real contentWidth: Math.min(column.width, 400)

    objectName: "LoginView"
    Accessible.role: Accessible.Pane

    AppScrollView {
        id: scroll

        objectName: "LoginView.scroll"
        // Below the logo and the banner, so that what scrolls is cut at their edge rather than drawn under them.
        anchors.fill: parent
        anchors.topMargin: top.height
        topPadding: Spacing.Gap16
        leftPadding: Spacing.Gap20
        rightPadding: Spacing.Gap20
        bottomPadding: Spacing.Gap30

        Item {
            implicitWidth: column.implicitWidth
            implicitHeight: column.implicitHeight

            Column {
                id: column

                y: Math.max(0, Math.round((parent.height - height) / 2))
                width: parent.width
            }
        }
    }

    Item {
        id: top

        width: root.width
        height: row.y + row.height + (bannerView.visible ? 16 + bannerView.height : 0)

        Item {
            id: row

            x: 20
            y: 30
            width: parent.width - 40
            height: Math.max(logo.height, assistant.height - 30)

            AppImage {
                id: logo

                objectName: "logo"
                anchors.verticalCenter: parent.verticalCenter
                width: 126
                height: 24
                source: Icon.LoginLogo
                horizontalAlignment: Image.AlignLeft
                visible: root.isLogoVisible
            }

            AssistantButton {
                id: assistant

                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: -Spacing.Gap15
                padding: Spacing.Gap15
                visible: root.isAssistantVisible
            }
        }

        Column {
            id: bannerView

            y: row.y + row.height + 16
            width: parent.width
            visible: root.banner !== null

            Repeater {
                model: root.banner ? [root.banner] : []

                ViewHost {
                    required property BannerViewModel modelData

                    width: bannerView.width
                    viewModel: modelData
                    viewTemplate: Banner {}
                }
            }
        }
    }
}
