import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A caption in the shade of its colour style, followed by its value, with an optional small icon in front.
Row {
    id: root

    required property CaptionValueViewModel viewModel

    objectName: viewModel.Id

    AppIcon {
        objectName: "icon"
        anchors.verticalCenter: parent.verticalCenter
        size: Qt.size(root.viewModel.IconWidth, root.viewModel.IconWidth)
        source: root.viewModel.Icon
        color: Theme.Shade(root.viewModel.Color, ColorIntensity.Intensity400)
    }

    Item {
        width: root.viewModel.IconMargin.right
        height: 1
    }

    AppLabel {
        objectName: "captionValuePair"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width > 0 ? root.width - x : implicitWidth)
        text: root.viewModel.Markup(root.viewModel.Caption, Theme.Shade(root.viewModel.Color, ColorIntensity.Intensity600),
                                    root.viewModel.Value, Theme.Neutral_Intensity900)
        textFormat: Text.StyledText
        font.pixelSize: Device.SmallText
        Accessible.name: root.viewModel.Caption + " " + root.viewModel.Value
    }
}
