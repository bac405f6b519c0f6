import QtQuick
import Tambrel.Shell

// The pages that cover the whole frame; hidden while there are none.
Item {
    id: root

    required property PageContainerMasterFullScreen viewModel

    objectName: "PageContainerMasterFullScreen"
    visible: root.viewModel.IsVisible

    ContentSwitchView { anchors.fill: parent; viewModel: root.viewModel }
}
