import QtQuick
import QtQuick.Window
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// An attachment's card: its thumbnail, the title with the transfer's state at its end, the rows and the footer. A card
// without a title shows the state over the thumbnail's lower right corner instead.
Column {
    id: root

    required property AttachmentInfoElementViewModel viewModel
    readonly property bool hasTitle: viewModel.Title !== null && viewModel.Title.Caption.IsVisible

    objectName: viewModel.Id
    spacing: Spacing.Gap12

    Rectangle {
        id: preview

        objectName: "thumbnail"
        width: root.width
        height: 177
        color: Theme.Transparent
        border.width: 1
        border.color: Theme.Neutral_Intensity300

        // Whole and centred, made smaller to fit but never larger than its pixels: a small picture drawn larger only
        // turns blurred. The placeholder is drawn, so it keeps its own size.
        AppImage {
            id: picture

            readonly property bool isPlaceholder: root.viewModel.Thumbnail === ""
            readonly property real pixelsPerUnit: isPlaceholder ? 1 : Math.max(1, Screen.devicePixelRatio)
            readonly property real fit: naturalSize.width <= 0 || naturalSize.height <= 0 ? 0
                : Math.min(1 / pixelsPerUnit, (preview.width - 2 * preview.border.width) / naturalSize.width,
                           (preview.height - 2 * preview.border.width) / naturalSize.height)

            objectName: "picture"
            anchors.centerIn: parent
            width: naturalSize.width * fit
            height: naturalSize.height * fit
            source: isPlaceholder ? Icon.ThumbnailPlaceholder : root.viewModel.Thumbnail
        }

        CircularProgressBar {
            objectName: "overThumbnail"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: Spacing.Gap8
            anchors.bottomMargin: Spacing.Gap8
            visible: !root.hasTitle
            viewModel: root.viewModel
            fileName: root.viewModel.Title?.Caption.Text ?? ""
        }
    }

    Item {
        objectName: "titleRow"
        width: root.width
        height: Math.max(title.implicitHeight, status.implicitHeight)
        visible: root.hasTitle

        AppLabel {
            id: title

            objectName: "title"
            width: status.x - 8
            anchors.verticalCenter: parent.verticalCenter
            visible: text.trim() !== ""
            text: root.viewModel.Title?.Caption.Text ?? ""
            color: Theme.Neutral_Intensity900
            font.family: Fonts.Medium
            font.pixelSize: Device.Body2
            wrapMode: Text.Wrap
        }

        CircularProgressBar {
            id: status

            objectName: "besideTitle"
            x: parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            viewModel: root.viewModel
            fileName: root.viewModel.Title?.Caption.Text ?? ""
        }
    }

    // Why the transfer failed, where the record says so.
    AppLabel {
        objectName: "errorMessage"
        width: root.width
        visible: text !== ""
        text: root.viewModel.ErrorMessage
        color: Theme.Attention_Intensity400
        font.pixelSize: Device.Caption
        wrapMode: Text.Wrap
    }
    ViewHost {
        width: root.width
        visible: root.viewModel.Properties !== null
        viewModel: root.viewModel.Properties
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
