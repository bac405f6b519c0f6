import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The list page's header on phones: a row of buttons with the logo between them, the title with the filter arrow and
// the summary below. Collapsing, the title moves up between the buttons and shrinks, and summary and logo fade out.
DynamicCollapseView {
    id: root

    required property ListPageViewModel viewModel

    rows: 4
    columns: 3

    Item {
        implicitHeight: Device.SafeInsets.top
        DynamicCollapseView.expandedLayout: DynamicLayout { columnSpan: 3 }
    }

    BackButton {
        objectName: "BackButton"
        padding: Spacing.Gap15
        backgroundColor: Theme.Neutral_Intensity100
        svgFillColor: Theme.Neutral_Intensity600
        DynamicCollapseView.expandedLayout: DynamicLayout {
            row: 1; leftMargin: -1; topMargin: -1; rightMargin: -Spacing.Gap10; bottomMargin: -1
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            row: 1; leftMargin: -1; topMargin: -Spacing.Gap5; rightMargin: -Spacing.Gap10; bottomMargin: -Spacing.Gap3
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
    }

    // Holds the back button's place where the page has none, so that the collapsed title stays centred between the
    // buttons.
    Item {
        objectName: "iconPlace"
        implicitWidth: Device.Icon24.width
        implicitHeight: Device.Icon24.height
        DynamicCollapseView.expandedLayout: DynamicLayout {
            row: 1; leftMargin: Spacing.Gap18; topMargin: Spacing.Gap18; rightMargin: Spacing.Gap9; bottomMargin: Spacing.Gap18
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            row: 1; leftMargin: Spacing.Gap18; topMargin: Spacing.Gap14; rightMargin: Spacing.Gap9; bottomMargin: Spacing.Gap16
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
    }

    Item {
        objectName: "logoArea"
        visible: root.viewModel.LogoConfig.IsLogoConfigDefined
        implicitHeight: logo.height + root.viewModel.LogoConfig.Margins.top + root.viewModel.LogoConfig.Margins.bottom
        DynamicCollapseView.expandedLayout: DynamicLayout { row: 1; columnSpan: 3; opacity: 1 }
        DynamicCollapseView.collapsedLayout: DynamicLayout { row: 1; columnSpan: 3; opacity: 0 }
        DynamicCollapseView.easing: DynamicEasing { opacity.type: Easing.OutSine }

        ListHeaderLogoImage {
            id: logo

            logoConfig: root.viewModel.LogoConfig
            emblemColor: Theme.Color(root.viewModel.ForegroundPrimaryColorMobile)
        }
    }

    ListHeaderTitle {
        viewModel: root.viewModel
        titleColor: Theme.Color(root.viewModel.ForegroundPrimaryColorMobile)
        arrowColor: Theme.Color(root.viewModel.ForegroundSecondaryMobile)
        DynamicCollapseView.expandedLayout: DynamicLayout {
            row: 2; column: 0; fontSize: Device.Headline2
            leftMargin: Spacing.Gap15; topMargin: Spacing.Gap12; rightMargin: 0; bottomMargin: Spacing.Gap13
            horizontalOptions: "Start"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            row: 1; column: 1; fontSize: Device.Body2
            leftMargin: 0; topMargin: Spacing.Gap14; rightMargin: 0; bottomMargin: Spacing.Gap16
            horizontalOptions: "Center"; verticalOptions: "Center"
        }
    }

    AppLabel {
        objectName: "summaryText"
        text: root.viewModel.SummaryText
        color: Theme.Color(root.viewModel.ForegroundSecondaryMobile)
        font.pixelSize: Device.Caption
        DynamicCollapseView.expandedLayout: DynamicLayout {
            row: 2; column: 2; opacity: 1; leftMargin: 0; topMargin: Spacing.Gap12; rightMargin: Spacing.Gap15; bottomMargin: Spacing.Gap13
            horizontalOptions: "End"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            row: 2; column: 2; opacity: 0; leftMargin: 0; topMargin: 0; rightMargin: Spacing.Gap15; bottomMargin: -Spacing.Gap20
            horizontalOptions: "End"; verticalOptions: "Center"
        }
        DynamicCollapseView.easing: DynamicEasing { opacity.type: Easing.OutSine }
    }

    AssistantButton {
        padding: Spacing.Gap15
        svgFillColor: Theme.Color(root.viewModel.OrbekColorMobile)
        DynamicCollapseView.expandedLayout: DynamicLayout {
            row: 1; column: 2; leftMargin: -Spacing.Gap10; topMargin: -1; rightMargin: -1; bottomMargin: -1
            horizontalOptions: "End"; verticalOptions: "Center"
        }
        DynamicCollapseView.collapsedLayout: DynamicLayout {
            row: 1; column: 2; leftMargin: -Spacing.Gap10; topMargin: -Spacing.Gap5; rightMargin: -1; bottomMargin: -Spacing.Gap3
            horizontalOptions: "End"; verticalOptions: "Center"
        }
    }
}
