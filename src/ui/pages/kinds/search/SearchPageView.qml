import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The search page: the search bar over the results of the selected category, one per row on white.
Rectangle {
    id: root

    required property SearchPageViewModel viewModel
    // What the page frame reaches the lists through, as on the bare base view.
    readonly property BasePage page: basePage.page
    readonly property string searchText: viewModel.SearchText

    objectName: "SearchPageView"
    color: Theme.General_IntensityWhiteX1
    // Each new text glides back to the top of its results and shows the first 20 of them.
    onSearchTextChanged: scroller.backToStart(true, 20)

    BasePageView {
        id: basePage

        anchors.fill: parent
        viewModel: root.viewModel
        headerViewModel: root.viewModel
        headerVariant: "searchHeader"
        expandedHeaderBackgroundColor: Theme.General_IntensityWhiteX1
        collapsedHeaderBackgroundColor: Theme.General_IntensityWhiteX1
        expandedHeaderElevation: 0
        collapsedHeaderElevation: 0
        listTemplate: Component {
            PageListView {
                leftPadding: Spacing.Gap12
                rightPadding: Spacing.Gap16
            }
        }
    }

    ListPageScroller {
        id: scroller

        page: basePage.page
    }
}
