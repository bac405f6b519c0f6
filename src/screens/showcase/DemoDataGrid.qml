pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// The showcase's data grid: a heading per column, the rows in black with a light line above each, and a footer per
// column where the grid has them. A click selects a whole row. Only the rows in sight exist. Columns wider together
// than the grid, as on a phone, scroll sideways.
Item {
    id: root

    required property DataGridViewModel viewModel
    readonly property list<real> widths: viewModel.ColumnWidths

    onWidthChanged: viewModel.AvailableWidth = width
    Component.onCompleted: viewModel.AvailableWidth = width

    Flickable {
        id: sideways

        objectName: "gridSideways"
        anchors.fill: parent
        contentWidth: table.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true

        Item {
            id: table

            width: Math.max(root.viewModel.TableWidth, root.width)
            height: sideways.height

            Row {
                id: header

                Repeater {
                    model: root.viewModel.Columns

                    ViewHost {
                        id: headingHost

                        required property int index

                        width: root.widths[index] ?? 0
                        viewTemplate: Rectangle {
                            id: heading

                            required property DataGridColumnViewModel viewModel

                            implicitHeight: headerText.implicitHeight + 1
                            color: Theme.General_IntensityWhiteX1

                            AppLabel {
                                id: headerText

                                objectName: "header:" + heading.viewModel.Header
                                width: parent.width
                                leftPadding: Spacing.Gap5
                                topPadding: Spacing.Gap5
                                rightPadding: Spacing.Gap20
                                bottomPadding: Spacing.Gap5
                                text: heading.viewModel.Header
                                color: Theme.General_IntensityBlackX1
                                font.pixelSize: 20
                                elide: Text.ElideRight
                            }

                            // The bottom line alone.
                            Rectangle {
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                height: 1
                                color: "lightgray"
                            }
                        }
                    }
                }
            }

            AppListView {
                id: rows

                objectName: "gridRows"
                y: header.height
                width: table.width
                height: table.height - header.height - (footer.visible ? footer.height : 0)
                model: root.viewModel.Rows

                delegate: ViewHost {
                    id: rowHost

                    required property int index

                    width: rows.width
                    height: Math.ceil(Device.Body1 * 1.4) + 10
                    viewTemplate: Rectangle {
                        id: row

                        required property DataGridRowViewModel viewModel

                        objectName: "row" + rowHost.index
                        color: viewModel.IsSelected ? Theme.Primary_Intensity500 : "black"
                        Accessible.role: Accessible.Row
                        Accessible.name: viewModel.Text
                        Accessible.selected: viewModel.IsSelected

                        Rectangle {
                            width: parent.width
                            height: 1
                            color: "lightgray"
                        }

                        Row {
                            height: parent.height

                            Repeater {
                                model: root.viewModel.Columns

                                ViewHost {
                                    id: cellHost

                                    required property int index

                                    width: root.widths[index] ?? 0
                                    height: row.height
                                    viewTemplate: Item {
                                        id: cell

                                        required property DataGridColumnViewModel viewModel
                                        readonly property bool isLogo: viewModel.Kind === DataGridColumnKind.Logo

                                        AppLabel {
                                            objectName: "cell"
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width
                                            leftPadding: Spacing.Gap2
                                            rightPadding: Spacing.Gap2
                                            visible: !cell.isLogo
                                            text: row.viewModel.Cells[cellHost.index] ?? ""
                                            color: "white"
                                            font.pixelSize: Device.Body1
                                            elide: Text.ElideRight
                                        }

                                        // The square mark at the logo's start: the whole logo in 20 by 20 would be a smudge.
                                        Item {
                                            objectName: "logo"
                                            anchors.centerIn: parent
                                            width: 20
                                            height: 20
                                            visible: cell.isLogo
                                            clip: true

                                            AppImage {
                                                height: parent.height
                                                width: naturalSize.width * height / Math.max(1, naturalSize.height)
                                                source: cell.isLogo ? Icon.LoginLogo : ""
                                                color: "white"
                                                fillMode: Image.PreserveAspectFit
                                            }
                                        }

                                        Rectangle {
                                            anchors.right: parent.right
                                            width: 1
                                            height: parent.height
                                            visible: root.viewModel.ShowGridLines
                                            color: "lightgray"
                                        }
                                    }
                                }
                            }
                        }

                        TapHandler {
                            onTapped: root.viewModel.select(rowHost.index)
                        }
                    }
                }
            }

            Row {
                id: footer

                objectName: "columnFooters"
                anchors.bottom: parent.bottom
                visible: root.viewModel.ShowColumnFooters

                Repeater {
                    model: root.viewModel.Columns

                    Rectangle {
                        required property int index

                        width: root.widths[index] ?? 0
                        height: 32
                        color: "#DFDFDF"
                    }
                }
            }
        }
    }
}
