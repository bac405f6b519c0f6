import QtQuick
import Tambrel.Grid
import Tambrel.Pages

// Lets an element footer reach the card's left, right and bottom edges, through the card's padding of 16, and puts
// the divider above its content.
Item {
    id: root

    default property alias content: column.data
    readonly property var margin: ResponsiveGridMetrics.FullLayoutHorizontalBottom

    implicitHeight: column.implicitHeight + margin.top + margin.bottom

    Column {
        id: column

        x: root.margin.left
        y: root.margin.top
        width: root.width - root.margin.left - root.margin.right

        FooterDivider {
            width: parent.width
        }
    }
}
