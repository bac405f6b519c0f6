import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A message on the ground of its colour style: the title with its icon and the description under it. With one action
// in the description the card is its button and shows a chevron; with more, each underlined part is a link of its own.
Rectangle {
    id: root

    required property NotificationElementViewModel viewModel
    readonly property bool hasTitle: root.viewModel.Title.Caption.IsVisible

    objectName: viewModel.Id
    implicitHeight: content.implicitHeight + 24
    radius: 4
    color: Theme.Color(viewModel.BackgroundColorStyle)
    Accessible.name: root.viewModel.Title.Caption.Text || (root.viewModel.Description.Text ?? "")

    Column {
        id: content

        x: 12
        y: 12
        // The title ends before the chevron's column too, which would otherwise lie over a long title.
        width: root.width - 24 - (root.viewModel.IsChevronVisible ? 40 : 0)

        TitleWithIconView {
            objectName: "title"
            width: parent.width
            viewModel: root.viewModel.Title
        }
        FormattedLabel {
            objectName: "description"
            width: parent.width
            topPadding: root.hasTitle ? Spacing.Gap10 : 0
            visible: root.viewModel.HasDescription
            content: root.viewModel.Description
            // With one action the whole card takes the tap.
            enabled: !root.viewModel.IsChevronVisible
            color: Theme.Color(root.viewModel.DescriptionColorStyle)
            font.pixelSize: Device.Caption
        }
    }

    AppIcon {
        objectName: "chevron"
        anchors.right: parent.right
        anchors.rightMargin: Spacing.Gap12
        anchors.verticalCenter: parent.verticalCenter
        size: Qt.size(25, 25)
        visible: root.viewModel.IsChevronVisible
        source: Icon.ChevronRight
        color: Theme.Color(root.viewModel.ChevronColorStyle)
    }
}
