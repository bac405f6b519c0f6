import QtQuick
import QtQuick.Layouts
import Tambrel.Theme

// A grid with one view for each item of a list; hidden while the list is empty. The views place themselves with
// `Layout.row` and `Layout.column`, or else fill the `columns` in order.
GridLayout {
    property alias itemsSource: repeater.model
    // By default each item's registered view.
    property alias itemTemplate: repeater.delegate

    visible: repeater.count > 0
    columnSpacing: Spacing.Gap6
    rowSpacing: Spacing.Gap6

    Repeater {
        id: repeater

        ViewHost { Layout.fillWidth: true }
    }
}
