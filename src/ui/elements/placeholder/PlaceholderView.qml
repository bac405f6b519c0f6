import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A picture with a short text below it, both centred, in an empty spot of a page.
Item {
    id: root

    required property PlaceholderElementViewModel viewModel

    objectName: "Placeholder"
    // Bound rather than left to a positioner, so that a list measures the height before the view is first drawn.
    implicitHeight: (picture.visible ? picture.height : 0) + (text.visible ? text.implicitHeight : 0)
    Accessible.role: Accessible.StaticText
    Accessible.name: viewModel.Description

    AppImage {
        id: picture

        objectName: "icon"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.viewModel.IsIconVisible
        width: root.viewModel.IconSide
        height: root.viewModel.IconSide
        source: root.viewModel.Icon
        color: root.viewModel.IsIconTinted ? Theme.Neutral_Intensity300 : Theme.Default
        fillMode: Image.PreserveAspectFit
    }

    FullTextLabel {
        id: text

        objectName: "description"
        y: picture.visible ? picture.height : 0
        width: root.width
        topPadding: Spacing.Gap8
        visible: root.viewModel.IsDescriptionVisible
        horizontalAlignment: Text.AlignHCenter
        text: root.viewModel.Description
        color: Theme.Neutral_Intensity700
        font.pixelSize: Device.Body1
    }
}
