import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A tag without a chip: an icon and a caption in the colour of its style. Without an icon the caption starts at once.
Row {
    id: root

    required property SimpleTagViewModel viewModel

    objectName: viewModel.Id
    spacing: Spacing.Gap4
    Accessible.role: Accessible.StaticText
    Accessible.name: viewModel.Caption

    AppIcon {
        objectName: "icon"
        anchors.verticalCenter: parent.verticalCenter
        size: Device.Icon16
        source: root.viewModel.PrimaryImageSource
        color: Theme.Color(root.viewModel.ForegroundColor)
        visible: source !== ""
    }

    AppLabel {
        objectName: "caption"
        anchors.verticalCenter: parent.verticalCenter
        text: root.viewModel.Caption
        color: Theme.Color(root.viewModel.ForegroundColor)
        font.pixelSize: Device.Caption
    }
}
