import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The detailed header of a phone held sideways: the first title above the second and third on one line. Collapsing,
// the titles fade out and the tabs move up into their row; the buttons stay where they are. Collapsed, they drop the
// margin below them, which would otherwise squeeze them into the tab row.
Rectangle {
    id: root

    required property DetailedHeaderViewModel viewModel
    readonly property real collapsedHeight: view.collapsedHeight

    implicitHeight: view.implicitHeight

    DynamicCollapseView {
        id: view

        anchors.fill: parent
        rows: 4
        columns: 5
        fillColumn: 2

        Item {
            implicitHeight: Device.SafeInsets.top
            DynamicCollapseView.expandedLayout: DynamicLayout { columnSpan: 5 }
        }

        Item {
            implicitWidth: Device.SafeInsets.left
            DynamicCollapseView.expandedLayout: DynamicLayout { rowSpan: 3 }
        }

        Item {
            implicitWidth: Device.SafeInsets.right
            DynamicCollapseView.expandedLayout: DynamicLayout { rowSpan: 3; column: 4 }
        }

        HeaderStateTitle {
            objectName: "title1"
            text: root.viewModel.Title1.Text
            visible: root.viewModel.Title1.IsVisible
            color: Theme.Color(root.viewModel.TitleApplicationStyle)
            font.pixelSize: Device.Caption
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; column: 2; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: Spacing.Gap16; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; column: 2; opacity: 0; leftMargin: Spacing.Gap16; topMargin: 0; rightMargin: Spacing.Gap16; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
        }

        HeaderTitleLine {
            objectName: "title2and3"
            first: root.viewModel.Title2
            second: root.viewModel.Title3Desktop
            firstColor: Theme.Color(root.viewModel.TitleApplicationStyle)
            secondColor: Theme.Color(root.viewModel.TitleApplicationStyle2)
            fontSize: Device.Caption
            visible: root.viewModel.Title2.IsVisible || root.viewModel.Title3.IsVisible
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 2; column: 2; leftMargin: Spacing.Gap16; topMargin: 0; rightMargin: Spacing.Gap16; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Start"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; column: 2; opacity: 0; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: Spacing.Gap16; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Start"
            }
        }

        HeaderTabStrip {
            objectName: "tabSelectorLandscape"
            viewModel: root.viewModel
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 3; column: 1; columnSpan: 3; leftMargin: Spacing.Gap20; topMargin: Spacing.Gap10; rightMargin: Spacing.Gap20; bottomMargin: 0
                horizontalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; column: 2; leftMargin: Spacing.Gap20; topMargin: 0; rightMargin: Spacing.Gap20; bottomMargin: 0
                horizontalOptions: "Center"
            }
        }

        BackButton {
            objectName: "backButton"
            backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
            svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; rowSpan: 3; column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: 0; bottomMargin: Spacing.Gap12
                verticalOptions: "Start"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; rowSpan: 3; column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: 0; bottomMargin: 0
                verticalOptions: "Start"
            }
        }

        // Keeps the back button's column when the page has no back button.
        Item {
            implicitWidth: Device.Icon24.width
            implicitHeight: Device.Icon24.height
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; rowSpan: 3; column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: 0; bottomMargin: Spacing.Gap12
                verticalOptions: "Start"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; rowSpan: 3; column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: 0; bottomMargin: 0
                verticalOptions: "Start"
            }
        }

        AssistantButton {
            svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; rowSpan: 3; column: 3; leftMargin: 0; topMargin: Spacing.Gap12; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap12
                verticalOptions: "Start"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; rowSpan: 3; column: 3; leftMargin: 0; topMargin: Spacing.Gap12; rightMargin: Spacing.Gap16; bottomMargin: 0
                verticalOptions: "Start"
            }
        }
    }
}
