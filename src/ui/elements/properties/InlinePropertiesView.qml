pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// Each property on one line: its caption, and its value right after it on the same baseline. Where both do not fit,
// the caption gives way down to two fifths of the row, and the value is cut at its end.
Column {
    id: root

    required property PropertiesViewModel viewModel

    topPadding: Spacing.Gap6
    bottomPadding: Spacing.Gap6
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
                readonly property real gap: 7
                // Both texts end on this line, measured from the row's top.
                readonly property real lastBaseline: Math.max(caption.height - captionMetrics.descent,
                                                          value.height - valueMetrics.descent)

                implicitHeight: lastBaseline + Math.max(captionMetrics.descent, valueMetrics.descent)

                PropertyCaptionLabel {
                    id: caption

                    row: row.viewModel
                    y: row.lastBaseline - height + captionMetrics.descent
                    width: Math.min(implicitWidth, Math.max(row.width * 0.4, row.width - row.gap - value.implicitWidth))
                    font.pixelSize: sizes.caption
                    maximumLineCount: 1
                }
                PropertyValueLabel {
                    id: value

                    row: row.viewModel
                    x: caption.width + row.gap
                    y: row.lastBaseline - height + valueMetrics.descent
                    width: Math.min(implicitWidth, Math.max(0, row.width - x))
                    // A wrapped value ends at the right; one line stays beside its caption even where it is cut.
                    horizontalAlignment: lineCount > 1 ? Text.AlignRight : Text.AlignLeft
                    font.pixelSize: sizes.value
                }
                FontMetrics {
                    id: captionMetrics

                    font: caption.font
                }
                FontMetrics {
                    id: valueMetrics

                    font: value.font
                }
            }
        }
    }
}
