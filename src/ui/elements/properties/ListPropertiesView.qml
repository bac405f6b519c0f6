pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// Each property as its caption over its value, with the property's buttons at the end, centred beside both lines.
Column {
    id: root

    required property PropertiesViewModel viewModel

    topPadding: Spacing.Gap6
    bottomPadding: Spacing.Gap6
    spacing: Spacing.Gap7

    PropertyTextSizes {
        id: sizes

        style: root.viewModel.ListStyle
    }

    Repeater {
        model: root.viewModel.Properties

        ViewHost {
            width: root.width
            viewTemplate: Item {
                id: row

                required property PropertyViewModel viewModel
                readonly property real textWidth: width - actions.width - 8

                implicitHeight: Math.max(caption.height + value.height, actions.height)

                PropertyCaptionLabel {
                    id: caption

                    row: row.viewModel
                    y: (row.height - caption.height - value.height) / 2
                    width: row.textWidth
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: sizes.caption
                    maximumLineCount: 1
                }
                PropertyValueLabel {
                    id: value

                    row: row.viewModel
                    y: caption.y + caption.height
                    width: row.textWidth
                    font.pixelSize: sizes.value
                }
                PropertyActionsRow {
                    id: actions

                    row: row.viewModel
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
