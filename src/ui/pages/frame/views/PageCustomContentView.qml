import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The content of a tab that is one view of its own, kept clear of the page's header and footer.
Item {
    id: root

    required property QtObject tabViewModel

    Item {
        id: container

        property real topPadding
        property real bottomPadding

        objectName: "ContentContainer"
        anchors.fill: parent
        anchors.topMargin: topPadding
        anchors.bottomMargin: bottomPadding

        ViewHost {
            anchors.fill: parent
            viewModel: root.tabViewModel
        }
    }
}
