import QtQuick
import Tambrel.Samples
import Tambrel.Theme

// Rows that take a tap in a view that scrolls, as the choices of a modal page; few enough to need no scrolling.
AppScrollView {
    id: root

    required property ListNoteViewModel viewModel
    property int taps

    objectName: root.viewModel.Id

    Column {
        AppLabel {
            objectName: root.viewModel.Id + " 0"
            width: root.width
            height: 48
            text: root.viewModel.Text

            TapHandler { onTapped: ++root.taps }
        }
        AppLabel {
            objectName: root.viewModel.Id + " 1"
            width: root.width
            height: 48
            text: root.viewModel.Text

            TapHandler { onTapped: ++root.taps }
        }
    }
}
