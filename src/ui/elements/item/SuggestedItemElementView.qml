import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A compact record line: the heading with its icon and the description below it in four fifths of the width, a small
// quantity badge at the end of the last fifth, and under them the tags, the caption/value rows and the footer.
Item {
    id: root

    required property SuggestedItemElementViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: Math.max(texts.implicitHeight, badge.visible ? badge.implicitHeight : 0) + details.implicitHeight
    // When it can be tapped, the frame around it is the button, named after it.
    Accessible.role: Accessible.Grouping
    Accessible.name: viewModel.TextNextToIcon.Caption.Text

    Column {
        id: texts

        width: root.width * 4 / 5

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
            color: Theme.Neutral_Intensity900
            font.family: Fonts.Medium
            font.pixelSize: Device.Caption
            maximumLineCount: 2
        }
    }

    MinSizeFrame {
        id: badge

        objectName: "quantityBadge"
        anchors.right: parent.right
        minSize: 32
        radius: 4
        color: Theme.Neutral_Intensity100
        visible: root.viewModel.HasQuantity

        // As high as the badge, and no wider than the last fifth.
        Item {
            implicitWidth: Math.min(quantityAndUnit.implicitWidth, root.width / 5)
            implicitHeight: 32

            AppLabel {
                id: quantityAndUnit

                objectName: "quantityAndUnit"
                anchors.fill: parent
                leftPadding: Spacing.Gap6
                rightPadding: Spacing.Gap6
                text: root.viewModel.QuantityAndUnit
                color: Theme.Neutral_Intensity700
                font.family: Fonts.Medium
                font.pixelSize: Device.SmallText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    ItemElementDetails {
        id: details

        y: Math.max(texts.height, badge.visible ? badge.height : 0)
        width: root.width
        viewModel: root.viewModel
    }
}
