pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A two-column table of properties, with a line under every row but the last, and the list's summary below its own
// line. The rows take their sizes from the list style, the summary from the summary style. No buttons, no highlight.
Column {
    id: root

    required property PropertiesViewModel viewModel

    spacing: Spacing.Gap6

    PropertyTextSizes {
        id: rowSizes

        style: root.viewModel.ListStyle
    }
    PropertyTextSizes {
        id: summarySizes

        style: root.viewModel.SummaryStyle.toLowerCase()
    }

    Column {
        width: root.width
        spacing: Spacing.Gap6

        Repeater {
            model: root.viewModel.Properties

            ViewHost {
                width: root.width
                viewTemplate: Column {
                    id: row

                    required property PropertyViewModel viewModel

                    objectName: viewModel.Id
                    spacing: Spacing.Gap6

                    TableInlinePropertyRow {
                        width: root.width
                        viewModel: row.viewModel
                        captionSize: rowSizes.caption
                        valueSize: rowSizes.value
                    }
                    PropertyDivider {
                        objectName: "divider"
                        width: root.width
                        visible: !row.viewModel.IsLastEntryInList
                    }
                }
            }
        }
    }
    PropertyDivider {
        objectName: "summaryDivider"
        width: root.width
        visible: root.viewModel.Summary !== null
        // Stronger than the rows' lines in both themes; the dark table gives 500 the colour of the card.
        color: Theme.Neutral_Intensity400
    }
    TableInlinePropertyRow {
        width: root.width
        visible: root.viewModel.Summary !== null
        viewModel: root.viewModel.Summary
        captionSize: summarySizes.caption
        valueSize: summarySizes.value
    }
}
