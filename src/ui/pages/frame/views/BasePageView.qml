import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The view of a script page of any kind: its tabs, its header in a shadow frame that collapses while the list
// scrolls, its footer and the layer that keeps input away while the page is busy. BasePage places them; a page kind
// sets the header's colours and elevations.
PageLayoutInfoProvider {
    id: root

    required property BasePageViewModel viewModel
    property alias page: page
    property alias targetElementId: page.targetElementId
    property alias expandedHeaderBackgroundColor: page.expandedHeaderBackgroundColor
    property alias collapsedHeaderBackgroundColor: page.collapsedHeaderBackgroundColor
    property alias expandedHeaderElevation: page.expandedHeaderElevation
    property alias collapsedHeaderElevation: page.collapsedHeaderElevation
    // A page kind that draws its header itself, as the list page, names its own view-model and variant here.
    property var headerViewModel: viewModel.HeaderModel
    property string headerVariant
    // The list of an ordinary tab; a page kind may give its own, with other room beside the cards.
    property Component listTemplate: Component { PageListView {} }

    objectName: viewModel.Id
    // The page that comes back with an update due gets the keyboard once the update has shown what it left.
    FocusArea.isUpdating: root.viewModel.IsUpdateDue
    headerBounds: page.headerBounds
    bodyBounds: page.bodyBounds
    footerBounds: page.footerBounds
    // A tap on the edit toolbar leaves the menu of its edit open.
    footerKeepsMenusOpen: (root.viewModel.FooterModel as IPageFooterViewModel)?.ShouldShowToolbar ?? false

    BasePage {
        id: page

        anchors.fill: parent
        pageViewModel: root.viewModel
        listsSource: root.viewModel.ListSource
        pageLayout: root.viewModel.PageLayout
        isUpdatingLayoutData: root.viewModel.IsUpdatingLayoutData
        elementContainerKind: root.viewModel.ElementContainerTemplateSelector
        tabView: tabs
        shadow: shadow
        header: header
        footer: footer
        inputBlocker: blocker
        listTemplate: root.listTemplate
        customContentTemplate: Component { PageCustomContentView {} }

        // The header comes first for the keyboard, as it does for the eye, and is drawn over the lists.
        ShadowContentView {
            id: shadow

            objectName: "Shadow"
            z: 1
            color: page.headerBackgroundColor
            elevation: page.shadowElevation

            ViewHost {
                id: header

                width: parent.width
                height: parent.height
                viewModel: root.headerViewModel
                variant: root.headerVariant
            }
        }

        PageTabView {
            id: tabs

            objectName: "TabView"
            isSwipeable: root.viewModel.AreTabsSwipeable
            selectedIndex: root.viewModel.SelectedTabIndex
            onSelectedIndexChanged: {
                if (selectedIndex >= 0 && root.viewModel.SelectedTabIndex !== selectedIndex)
                    root.viewModel.SelectedTabIndex = selectedIndex;
            }
        }

        ViewHost {
            id: footer

            viewModel: root.viewModel.FooterModel
        }

        Item {
            id: blocker

            objectName: "InputBlocker"
            z: 2
            visible: root.viewModel.IsBlockingInput

            // A click while the page is briefly busy reaches it afterwards.
            InputBlockerArea {
                anchors.fill: parent
                scope: root
                holdsClicks: !root.viewModel.IsShowingBlockingInputMessage
            }

            Rectangle {
                objectName: "InputBlockerMessage"
                anchors.fill: parent
                visible: root.viewModel.IsShowingBlockingInputMessage
                // A veil in the page's own colour; the apology over it stays opaque, so it reads in both themes.
                color: Qt.alpha(Theme.General_IntensityWhiteX1, 0.7)

                FullTextLabel {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.Neutral_Intensity900
                    font.pixelSize: Device.Headline3
                    text: Texts.general("InputBlocker")
                }
            }
        }
    }
}
