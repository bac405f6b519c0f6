import QtQuick
import Tambrel.Controls
import Tambrel.Grid
import Tambrel.Pages
import Tambrel.Theme

// A row of tags, 2 apart, that let taps through to the card.
ElementFooterFrame {
    id: root

    required property TagFooterViewModel viewModel

    objectName: "tagFooter"

    Item {
        width: parent.width
        implicitHeight: tags.implicitHeight + 4

        Row {
            id: tags

            objectName: "tags"
            x: 8
            width: parent.width - 16
            spacing: Spacing.Gap2
            clip: true

            Repeater {
                model: root.viewModel.Tags

                // A chip around the tag, in the light shade of its style.
                ViewHost {
                    viewTemplate: Rectangle {
                        id: chip

                        required property SimpleTagViewModel viewModel
                        readonly property var padding: ResponsiveGridMetrics.PaddingCompactTags

                        implicitWidth: tag.implicitWidth + padding.left + padding.right
                        implicitHeight: tag.implicitHeight + padding.top + padding.bottom
                        radius: 4
                        color: Theme.Color(viewModel.BackgroundColor)

                        SimpleTag {
                            id: tag

                            x: chip.padding.left
                            y: chip.padding.top
                            viewModel: chip.viewModel
                        }
                    }
                }
            }
        }
    }
}
