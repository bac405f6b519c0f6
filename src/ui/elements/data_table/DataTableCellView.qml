import QtQuick
import Tambrel.Elements

// One cell of a data table, drawn by the view of its kind (PureTextCellView for a PureTextCellViewModel, and so on),
// in the column's width and the row's height.
Item {
    id: root

    required property DataTableCellViewModel cell

    objectName: cell.Id
    implicitHeight: loader.item?.implicitHeight ?? 0

    Loader {
        id: loader

        anchors.fill: parent
        Component.onCompleted: setSource(root.cell.Kind.replace("ViewModel", "View") + ".qml", { cell: root.cell })
    }
}
