pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A title over a table of the current page's rows, the paging bar and the footer. The table reaches over the card's
// side padding; one wider than the card scrolls sideways under the card's fading edge. Only the rows of the current
// page have views.
Column {
    id: root

    required property DataTableElementViewModel viewModel

    // The frame around the table, whose own colour the table's end fades into: a card's; the page's otherwise.
    property Item frame

    objectName: viewModel.Id
    spacing: 0

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (item["tagsAreaOverlay"] !== undefined) {
                frame = item;
                return;
            }
        }
    }

    Connections {
        // Sideways within the table, gliding, and the row into the page's view at once.
        function onScrollToCellRequested(row: int, column: int) {
            grid.glideTo(column);
            const line = rows.itemAt(row);
            let ancestor = root.parent;
            while (ancestor && !(ancestor instanceof AppScrollView))
                ancestor = ancestor.parent;
            if (line)
                (ancestor as AppScrollView)?.scrollToItem(line, ScrollToPosition.MakeVisible, false);
        }

        target: root.viewModel
    }

    TitleWithIconView {
        width: root.width
        viewModel: root.viewModel.Title
    }
    Item {
        width: 1
        height: 20
    }
    Item {
        id: wrapper

        x: -16
        width: root.width + 32
        height: grid.height
        clip: true

        Binding {
            target: root.viewModel
            property: "AvailableWidth"
            value: wrapper.width
        }
        Flickable {
            id: grid

            // While a scroll to a cell glides there.
            readonly property bool gliding: glide.running
            // The column that the glide aims at, where it began, and how far along its easing it has come. Each step
            // goes towards where the column lies now, so that a glide that the table's widths change on the way (the
            // rows of an update, another room for the table) ends at the column all the same.
            property int aimedColumn: -1
            property real glideOrigin
            property real glideProgress

            objectName: "TableGrid"
            width: parent.width
            // The table keeps 20 units of room under its last row; one with nothing to show keeps none.
            height: table.implicitHeight > 1 ? table.implicitHeight + 20 : table.implicitHeight
            contentWidth: table.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            // The user's own drag takes over from a scroll to a cell.
            onMovementStarted: glide.stop()
            onGlideProgressChanged: {
                if (glide.running)
                    place(glideProgress);
            }

            function glideTo(column: int) {
                glide.stop();
                aimedColumn = column;
                glideOrigin = contentX;
                glide.start();
            }

            // A column that an update took away leaves the table where the glide has brought it.
            function place(share: real) {
                const target = root.viewModel.ScrollPositionForColumn(aimedColumn, -1);
                if (target < 0)
                    glide.stop();
                else
                    contentX = glideOrigin + (target - glideOrigin) * share;
            }

            NumberAnimation {
                id: glide

                target: grid
                property: "glideProgress"
                from: 0
                to: 1
                duration: 250
                easing.type: Easing.OutCubic
                onFinished: grid.place(1)
            }

            Column {
                id: table

                width: Math.max(root.viewModel.TableWidth, wrapper.width)

                // The column titles lie on the card's own colour: a fixed white would put the dark theme's light
                // titles on white.
                Row {
                    objectName: "header"

                    Repeater {
                        model: root.viewModel.Columns

                        ViewHost {
                            required property int index

                            width: root.viewModel.ColumnWidths[index] ?? 0
                            viewTemplate: AppLabel {
                                required property DataTableColumnViewModel viewModel

                                objectName: "header." + viewModel.Id
                                leftPadding: Spacing.Gap16
                                rightPadding: Spacing.Gap16
                                bottomPadding: Spacing.Gap10
                                text: viewModel.Title
                                font.family: Fonts.Bold
                                color: Theme.Color(viewModel.TitleApplicationStyle)
                                horizontalAlignment: viewModel.Alignment
                                Accessible.role: Accessible.ColumnHeader
                            }
                        }
                    }
                }
                Repeater {
                    id: rows

                    model: root.viewModel.CurrentRows

                    ViewHost {
                        width: table.width
                        viewTemplate: Column {
                            id: line

                            required property DataTableRowViewModel viewModel

                            objectName: "row." + viewModel.Id

                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Theme.Neutral_Intensity200
                            }
                            Row {
                                Repeater {
                                    model: line.viewModel.Cells

                                    ViewHost {
                                        required property int index

                                        width: root.viewModel.ColumnWidths[index] ?? 0
                                        viewTemplate: Item {
                                            id: cellBox

                                            required property DataTableCellViewModel viewModel

                                            implicitHeight: Math.max(cellView.implicitHeight, 46)

                                            DataTableCellView {
                                                id: cellView

                                                cell: cellBox.viewModel
                                                width: cellBox.width
                                                height: cellBox.height
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        // The card's fading edge, while the table is wider than its room. Its first half lies over the card's side
        // padding, which only the end column's own padding reaches at the end of a scroll: it fades nothing there that
        // could be read.
        Rectangle {
            objectName: "fadingEdge"
            x: wrapper.width - width + 16
            width: 32
            height: grid.height
            visible: grid.contentWidth > grid.width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00ffffff" }
                GradientStop {
                    position: 0.6
                    color: root.frame?.["color"] ?? Theme.PageTransitionGradientColor
                }
            }
        }
    }
    Item {
        width: root.width
        height: paging.height + 5
        visible: root.viewModel.ShowPagingButtons

        Row {
            id: paging

            anchors.right: parent.right
            y: 5
            spacing: Spacing.Gap4

            AppLabel {
                objectName: "rowsCaption"
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: Spacing.Gap12
                text: root.viewModel.RowText
                font.pixelSize: Device.Caption
            }
            // At an end of the rows, the button that cannot move fades its chevron further than a card's round button
            // that has nothing to run: its neighbour, in full, tells which way there is more.
            GrayRoundButton {
                objectName: "pageBack"
                // The two buttons stand 4 apart: each reaches half the way to the other.
                tapMarginX: Spacing.Gap2
                tapMarginY: 0
                primaryImageSource: Icon.ChevronLeft
                tapCommand: root.viewModel.Backward
                isEnabled: root.viewModel.IsBackwardPossible
                svgDisabledFillColor: Theme.Neutral_Intensity300
                description: Texts.general("DataTable_PreviousPage")
            }
            GrayRoundButton {
                objectName: "pageForward"
                tapMarginX: Spacing.Gap2
                tapMarginY: 0
                primaryImageSource: Icon.ChevronRight
                tapCommand: root.viewModel.Forward
                isEnabled: root.viewModel.IsForwardPossible
                svgDisabledFillColor: Theme.Neutral_Intensity300
                description: Texts.general("DataTable_NextPage")
            }
        }
    }
    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
