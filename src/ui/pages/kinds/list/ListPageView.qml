import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The page of record lists: its cards on the page's grey below the list header, which opens the filter menu. A picked
// filter brings the list back to its first entries.
Rectangle {
    id: root

    required property ListPageViewModel viewModel
    // What the page frame reaches the lists through, as on the bare base view.
    readonly property BasePage page: basePage.page

    color: Theme.Neutral_Intensity100
    // Dark on the page's light header, whatever the header's colours.
    StatusBar.textColor: StatusBarTextColor.Black

    BasePageView {
        id: basePage

        anchors.fill: parent
        viewModel: root.viewModel
        headerViewModel: root.viewModel
        headerVariant: "listHeader"
        expandedHeaderBackgroundColor: Theme.Color(root.viewModel.ExpandedHeaderBackgroundColor)
        collapsedHeaderBackgroundColor: Theme.Color(root.viewModel.CollapsedHeaderBackgroundColor)
        expandedHeaderElevation: root.viewModel.ExpandedHeaderElevation
        collapsedHeaderElevation: 16
    }

    ListPageScroller {
        id: scroller

        page: basePage.page
    }

    Connections {
        target: root.viewModel
        function onFilterChanged() { scroller.backToStart(); }
    }
}
