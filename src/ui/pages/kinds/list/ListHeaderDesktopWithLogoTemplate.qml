import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The list page's header on large screens with the theme's logo and the list header's colours: the logo across the
// top with the side bar's and the assistant's buttons at its right, then the title with the filter arrow and the
// summary. It does not collapse, and has no back button.
GridLayout {
    id: root

    required property ListPageViewModel viewModel

    columns: 3
    rowSpacing: 0
    columnSpacing: 0

    Item {
        objectName: "logoArea"
        Layout.row: 0
        Layout.column: 0
        Layout.columnSpan: 3
        Layout.fillWidth: true
        implicitHeight: logo.height + root.viewModel.LogoConfig.Margins.top + root.viewModel.LogoConfig.Margins.bottom

        ListHeaderLogoImage {
            id: logo

            logoConfig: root.viewModel.LogoConfig
        }
    }

    Row {
        Layout.row: 0
        Layout.column: 2
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        Layout.topMargin: 12
        Layout.rightMargin: 16
        Layout.bottomMargin: 10
        spacing: 16

        MaximizeOrMinimizeButton {
            visible: PageContext.current.IsEmbeddedInSideBar
        }
        AssistantButton {
            visible: PageContext.current.IsOrbekVisible
            svgFillColor: Theme.ListHeaderSpacious_Orbek
        }
    }

    ListHeaderTitle {
        Layout.row: 1
        Layout.column: 0
        Layout.leftMargin: 16
        Layout.topMargin: 7
        Layout.bottomMargin: 12
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        viewModel: root.viewModel
        titleColor: Theme.ListHeaderSpacious_ForegroundPrimary
        arrowColor: Theme.ListHeaderSpacious_ForegroundSecondary
    }

    AppLabel {
        objectName: "summaryText"
        Layout.row: 1
        Layout.column: 2
        Layout.rightMargin: 16
        Layout.topMargin: 7
        Layout.bottomMargin: 12
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        text: root.viewModel.SummaryText
        color: Theme.ListHeaderSpacious_ForegroundSecondary
        font.pixelSize: Device.Caption
    }
}
