import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A script page as the navigation shows it: the view of its present kind.
Item {
    id: root

    required property CustomPage viewModel

    Component.onCompleted: root.viewModel.attach(root)

    ViewHost {
        objectName: "PageContentHost"
        anchors.fill: parent
        viewModel: root.viewModel.PageContent
    }
}
