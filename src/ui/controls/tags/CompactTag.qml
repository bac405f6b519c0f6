import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A caption on a chip in the light shade of its style, without an icon.
Rectangle {
    id: root

    required property SimpleTagViewModel viewModel

    objectName: viewModel.Id
    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight
    radius: 4
    color: Theme.Color(viewModel.BackgroundColor)
    Accessible.role: Accessible.StaticText
    Accessible.name: viewModel.Caption

    AppLabel {
        id: caption

        objectName: "caption"
        width: Math.min(implicitWidth, root.width)
        leftPadding: Spacing.Gap8
        rightPadding: Spacing.Gap8
        topPadding: Spacing.Gap6
        bottomPadding: Spacing.Gap6
        text: root.viewModel.Caption
        color: Theme.Color(root.viewModel.ForegroundColor)
        font.pixelSize: Device.Caption
    }
}
