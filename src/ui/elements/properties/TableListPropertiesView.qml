pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A table of properties: each row its caption over its value, the property's buttons at the end, centred beside both
// lines, and a line under every row but the last. Captions and values wrap onto as many lines as they need.
Column {
    id: root

    required property PropertiesViewModel viewModel

    spacing: Spacing.Gap6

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
                // 5 above the caption and 6 below the value.
                readonly property real textHeight: caption.height + value.height + 11

                implicitHeight: Math.max(textHeight, actions.height) + (divider.visible ? divider.height : 0)

                PropertyCaptionLabel {
                    id: caption

                    row: row.viewModel
                    y: Math.max(0, (actions.height - row.textHeight) / 2) + 5
                    width: row.textWidth
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: Device.Label
                    maximumLineCount: 0x7fffffff
                }
                PropertyValueLabel {
                    id: value

                    row: row.viewModel
                    y: caption.y + caption.height
                    width: row.textWidth
                    font.pixelSize: sizes.tableListValue
                }
                PropertyActionsRow {
                    id: actions

                    row: row.viewModel
                    anchors.right: parent.right
                    y: Math.max(0, (row.textHeight - height) / 2)
                }
                PropertyDivider {
                    id: divider

                    objectName: "divider"
                    y: Math.max(row.textHeight, actions.height)
                    width: row.width
                    visible: !row.viewModel.IsLastEntryInList
                }
            }
        }
    }
}
