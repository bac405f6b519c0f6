import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// Why the transfer of a sync-state card's changes failed: the notification's title and message on its ground, without
// the chevron column of a notification card.
Rectangle {
    id: root

    required property NotificationElementViewModel viewModel

    objectName: "error.frame"
    implicitHeight: content.implicitHeight
    radius: 6
    color: Theme.Color(viewModel.BackgroundColorStyle)

    Column {
        id: content

        objectName: "NotificationElementView"
        width: root.width
        padding: Spacing.Gap12

        TitleWithIconView {
            objectName: "error.titleAndIcon"
            width: parent.width - 2 * parent.padding
            viewModel: root.viewModel.Title
        }
        FormattedLabel {
            objectName: "error.description"
            width: parent.width - 2 * parent.padding
            topPadding: Spacing.Gap8
            visible: root.viewModel.HasDescription
            content: root.viewModel.Description
            // With one action the box would be its button; this one takes none.
            enabled: !root.viewModel.IsChevronVisible
            font.pixelSize: Device.SmallText
        }
    }
}
