import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The page on which a record is made or changed: its edits plain on white under a white header, and its own footer
// with the buttons of its mode.
Rectangle {
    id: root

    required property EditPageViewModel viewModel
    // What the page frame reaches the lists through, as on the bare base view.
    readonly property BasePage page: basePage.page

    objectName: "Page"
    StatusBar.textColor: viewModel.StatusBarTextColorStyle
    color: Theme.General_IntensityWhiteX1

    BasePageView {
        id: basePage

        anchors.fill: parent
        viewModel: root.viewModel
        expandedHeaderBackgroundColor: Theme.General_IntensityWhiteX1
        collapsedHeaderBackgroundColor: Theme.General_IntensityWhiteX1
        expandedHeaderElevation: 16
        collapsedHeaderElevation: 16
    }
}
