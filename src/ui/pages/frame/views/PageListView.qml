pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Elements
import Tambrel.Grid
import Tambrel.Pages
import Tambrel.Theme

// The list of one ordinary tab: its sections and cards in the responsive grid, scrolled under the page's header. The
// page's list controller finds the scroll view and the grid by their names.
Item {
    id: root

    required property BasePage page
    required property TabViewModel tabViewModel
    // The room beside the cards; a page kind may set its own. The page's list controller sets the room above and
    // below them, clear of the header and the footer.
    property real leftPadding: Spacing.Gap16
    property real rightPadding: Spacing.Gap16

    objectName: "list_" + tabViewModel.Id

    AppScrollView {
        id: scroll

        objectName: "ScrollView"
        // Names the region for a screen reader; Tab goes past it to the cards, which the view scrolls to.
        Accessible.name: root.tabViewModel.Caption || Texts.general("Accessible_PageContent")
        anchors.fill: parent
        // The page's header and footer lie over the list, which scrolls under them. The footer's height, not its
        // place: it slides in from below the page.
        topInset: root.page.headerBounds.bottom
        bottomInset: root.page.footerBounds.height
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding

        ResponsiveGridLayout {
            id: grid

            objectName: "ListView"
            columnSpacing: Spacing.Gap16
            rowSpacing: Spacing.Gap16
            pageLayout: root.page.pageLayout
            isUpdatingLayoutData: root.page.isUpdatingLayoutData
            onNumberOfColumnsChanged: root.tabViewModel.NumberOfColumns = grid.numberOfColumns
            Component.onCompleted: root.tabViewModel.NumberOfColumns = grid.numberOfColumns

            Repeater {
                model: root.tabViewModel.Elements

                PageListEntry {
                    usualKind: root.page.elementContainerKind
                    ownerPage: root.page.pageViewModel
                }
            }
        }
    }
}
