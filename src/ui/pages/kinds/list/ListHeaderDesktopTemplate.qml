import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The list page's header on large screens, in neutral colours: back button, title with the filter arrow, summary and
// the side bar's and the assistant's buttons in one row, which gets flatter as the page scrolls.
DynamicCollapseView {
    id: root

    required property ListPageViewModel viewModel

    rows: 1
    columns: 5
    fillColumn: 1

    BackButton {
        objectName: "BackButton"
        backgroundColor: Theme.Neutral_Intensity100
        svgFillColor: Theme.Neutral_Intensity600
        DynamicCollapseView.expandedLayout: DynamicLayout {
            column: 0; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap3; rightMargin: 0; bottomMargin: Spacing.Gap11; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            column: 0; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap3; rightMargin: 0; bottomMargin: Spacing.Gap3; verticalOptions: "Center"
        }
    }

    ListHeaderTitle {
        viewModel: root.viewModel
        titleColor: Theme.Neutral_Intensity1000
        arrowColor: Theme.Neutral_Intensity600
        DynamicCollapseView.expandedLayout: DynamicLayout {
            column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap11; rightMargin: 0; bottomMargin: Spacing.Gap25
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap11; rightMargin: 0; bottomMargin: Spacing.Gap17
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
    }

    AppLabel {
        objectName: "summaryText"
        text: root.viewModel.SummaryText
        color: Theme.Neutral_Intensity600
        font.pixelSize: Device.Caption
        DynamicCollapseView.expandedLayout: DynamicLayout {
            column: 2; leftMargin: 0; topMargin: Spacing.Gap10; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap21
            horizontalOptions: "End"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            column: 2; leftMargin: 0; topMargin: Spacing.Gap10; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap13
            horizontalOptions: "End"; verticalOptions: "Center"
        }
    }

    MaximizeOrMinimizeButton {
        visible: PageContext.current.IsEmbeddedInSideBar
        DynamicCollapseView.expandedLayout: DynamicLayout {
            column: 3; leftMargin: 0; topMargin: Spacing.Gap8; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap18; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            column: 3; leftMargin: 0; topMargin: Spacing.Gap8; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap10; verticalOptions: "Center"
        }
    }

    AssistantButton {
        visible: PageContext.current.IsOrbekVisible
        DynamicCollapseView.expandedLayout: DynamicLayout {
            column: 4; leftMargin: 0; topMargin: Spacing.Gap8; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap18; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            column: 4; leftMargin: 0; topMargin: Spacing.Gap8; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap10; verticalOptions: "Center"
        }
    }
}
