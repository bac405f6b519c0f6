import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// One record line: the heading with its icon and the line below it, at the right either the quantity above its unit
// or a round button, and under them the tags, the caption/value rows and the footer.
Item {
    id: root

    required property ItemElementViewModel viewModel
    // The model fills at most one of the two.
    readonly property size side: quantity.visible ? Qt.size(quantity.width, quantity.height)
                               : action.visible ? Qt.size(action.width, action.height) : Qt.size(0, 0)

    objectName: viewModel.Id
    implicitHeight: Math.max(texts.implicitHeight, side.height) + details.implicitHeight
    // When it can be tapped, the frame around it is the button, named after it.
    Accessible.role: Accessible.Grouping
    Accessible.name: viewModel.TextNextToIcon.Caption.Text

    Column {
        id: texts

        // The heading takes the full width while the right-hand side is empty.
        width: root.width - (root.side.width > 0 ? root.side.width + 12 : 0)

        TitleWithIconView {
            objectName: "titleAndIcon"
            width: parent.width
            viewModel: root.viewModel.TextNextToIcon
        }

        AppLabel {
            objectName: "description"
            width: parent.width
            text: root.viewModel.Description.Text
            visible: root.viewModel.Description.IsVisible
            color: Theme.Color(root.viewModel.Description.TextApplicationStyle)
            font.family: Fonts.Medium
            font.pixelSize: Device.Body1
            maximumLineCount: 2
        }
    }

    MinSizeFrame {
        id: quantity

        objectName: "quantityBox"
        anchors.right: parent.right
        minSize: 40
        padding: Spacing.Gap6
        radius: 4
        color: Theme.Neutral_Intensity100
        visible: root.viewModel.HasQuantity

        Column {
            AppLabel {
                objectName: "quantity"
                width: Math.max(implicitWidth, unit.implicitWidth)
                text: root.viewModel.Quantity
                color: Theme.Neutral_Intensity700
                font.family: Fonts.Regular
                font.pixelSize: Device.Body1
                horizontalAlignment: Text.AlignHCenter
            }
            AppLabel {
                id: unit

                objectName: "unit"
                width: parent.width
                topPadding: -Spacing.Gap2
                text: root.viewModel.Unit.Text
                visible: root.viewModel.Unit.IsVisible
                color: Theme.Neutral_Intensity700
                font.pixelSize: Device.Label
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    GrayRoundButton {
        id: action

        objectName: "roundAction"
        anchors.right: parent.right
        primaryImageSource: root.viewModel.IconAction.Source
        svgFillColor: Theme.Color(root.viewModel.IconAction.ApplicationStyle)
        tapCommand: root.viewModel.IconAction.CommandAsync
        visible: root.viewModel.IconAction.IsVisible
    }

    ItemElementDetails {
        id: details

        y: Math.max(texts.height, root.side.height)
        width: root.width
        viewModel: root.viewModel
    }
}
