import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The detailed header of a phone held upright. Collapsing, the second title moves up beside the buttons and shrinks,
// the third fades out, and the buttons move to the middle. Its background has square corners, as on the desktop
// platform, and reaches 1 below the header so that no seam shows; black shows only in the top inset above it.
Rectangle {
    id: root

    required property DetailedHeaderViewModel viewModel
    property color headerBackgroundColor
    readonly property real collapsedHeight: view.collapsedHeight

    implicitHeight: view.implicitHeight
    color: "black"

    DynamicCollapseView {
        id: view

        anchors.fill: parent
        rows: 6
        columns: 5
        fillColumn: 2
        headerBackgroundControl: background

        Item {
            id: background

            DynamicCollapseView.expandedLayout: DynamicLayout {
                leftMargin: 0; topMargin: Device.SafeInsets.top; rightMargin: 0; bottomMargin: 0
            }

            Rectangle {
                anchors { fill: parent; bottomMargin: -1 }
                color: root.headerBackgroundColor
            }
        }

        Item {
            implicitHeight: Device.SafeInsets.top
            DynamicCollapseView.expandedLayout: DynamicLayout { columnSpan: 5 }
        }

        // The side spacers set only a width and so are 0 high: the top row is the top inset alone, not at least a line
        // (40). Where the platform reports no inset, as on a desktop, a line would be an empty band above every title.
        Item {
            implicitWidth: Device.SafeInsets.left
            DynamicCollapseView.expandedLayout: DynamicLayout {}
        }

        Item {
            implicitWidth: Device.SafeInsets.right
            DynamicCollapseView.expandedLayout: DynamicLayout { column: 4 }
        }

        HeaderStateTitle {
            objectName: "title1"
            text: root.viewModel.Title1.Text
            visible: root.viewModel.Title1.IsVisible
            color: Theme.Color(root.viewModel.TitleApplicationStyle)
            font.pixelSize: Device.Caption
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; column: 2; leftMargin: 0; topMargin: Spacing.Gap20; rightMargin: 0; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; column: 2; leftMargin: 0; topMargin: Spacing.Gap12; rightMargin: 0; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
        }

        AppLabel {
            objectName: "title2"
            text: root.viewModel.Title2.Text
            visible: root.viewModel.Title2.IsVisible
            color: Theme.Color(root.viewModel.TitleApplicationStyle)
            font.pixelSize: Device.Caption
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 2; column: 1; columnSpan: 3; fontSize: Device.Body2
                leftMargin: Spacing.Gap16; topMargin: Spacing.Gap12; rightMargin: Spacing.Gap16; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 2; column: 2; fontSize: Device.Caption
                leftMargin: 0; topMargin: 1; rightMargin: 0; bottomMargin: Spacing.Gap16
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
        }

        AppLabel {
            objectName: "title3"
            text: root.viewModel.Title3.Text
            visible: root.viewModel.Title3.IsVisible
            color: Theme.Color(root.viewModel.TitleApplicationStyle2)
            font.pixelSize: Device.Body2
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 3; column: 1; columnSpan: 3; opacity: 1
                leftMargin: Spacing.Gap16; topMargin: 0; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap12
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 3; rowSpan: 4; column: 1; columnSpan: 3; opacity: 0
                leftMargin: Spacing.Gap16; topMargin: 0; rightMargin: Spacing.Gap16; bottomMargin: Spacing.Gap4
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.easing: DynamicEasing { opacity.type: Easing.OutSine }
        }

        BackButton {
            objectName: "backButton"
            padding: Spacing.Gap15
            backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
            svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; column: 1; leftMargin: 1; topMargin: Spacing.Gap5; rightMargin: -Spacing.Gap10; bottomMargin: -Spacing.Gap15
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; rowSpan: 2; column: 1; leftMargin: 1; topMargin: Spacing.Gap3; rightMargin: -Spacing.Gap5; bottomMargin: 1
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
        }

        // Keeps the back button's column when the page has no back button.
        Item {
            implicitWidth: Device.Icon24.width
            implicitHeight: Device.Icon24.height
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap20; rightMargin: Spacing.Gap5; bottomMargin: 0
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; rowSpan: 2; column: 1; leftMargin: Spacing.Gap16; topMargin: Spacing.Gap23; rightMargin: Spacing.Gap5; bottomMargin: Spacing.Gap16
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
        }

        AssistantButton {
            padding: Spacing.Gap15
            svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 1; column: 3; leftMargin: -Spacing.Gap10; topMargin: Spacing.Gap5; rightMargin: 1; bottomMargin: -Spacing.Gap15
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 1; rowSpan: 2; column: 3; leftMargin: -Spacing.Gap10; topMargin: Spacing.Gap8; rightMargin: 1; bottomMargin: 1
                horizontalOptions: "Center"; verticalOptions: "Center"
            }
        }

        HeaderTabStrip {
            viewModel: root.viewModel
            DynamicCollapseView.expandedLayout: DynamicLayout {
                row: 5; column: 1; columnSpan: 3; leftMargin: Spacing.Gap4; topMargin: 0; rightMargin: Spacing.Gap4; bottomMargin: 0
                horizontalOptions: "Center"
            }
            DynamicCollapseView.collapsedLayout: DynamicLayout {
                row: 5; column: 1; columnSpan: 3; leftMargin: Spacing.Gap4; topMargin: Spacing.Gap4; rightMargin: Spacing.Gap4; bottomMargin: 0
                horizontalOptions: "Center"
            }
        }
    }
}
