import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The list page's header on large screens with the theme's logo and the list header's colours: the logo across the
// top with the side bar's and the assistant's buttons at its right, then the title with the filter arrow and the
// summary. It does not collapse, and has no back button.
Item {
    id: root

    required property ListPageViewModel viewModel

    implicitHeight: logoArea.height + titleRow.height

    Item {
        id: logoArea

        objectName: "logoArea"
        width: root.width
        height: Math.max(logo.height + root.viewModel.LogoConfig.Margins.top + root.viewModel.LogoConfig.Margins.bottom,
                         buttons.height + 22)

        ListHeaderLogoImage {
            id: logo

            logoConfig: root.viewModel.LogoConfig
            emblemColor: Theme.ListHeaderSpacious_ForegroundPrimary
        }

        Row {
            id: buttons

            anchors { top: parent.top; topMargin: Spacing.Gap12; right: parent.right; rightMargin: Spacing.Gap16 }
            spacing: Spacing.Gap16

            MaximizeOrMinimizeButton {
                visible: PageContext.current.IsEmbeddedInSideBar
                maximizeIconColor: ApplicationStyle.ListHeaderSpacious_ForegroundSecondary
                minimizeIconColor: ApplicationStyle.ListHeaderSpacious_ForegroundPrimary
                minimizeBackgroundColor: ApplicationStyle.ListHeaderSpacious_Ellipse
            }
            AssistantButton {
                visible: PageContext.current.IsOrbekVisible
                svgFillColor: Theme.ListHeaderSpacious_Orbek
            }
        }
    }

    Item {
        id: titleRow

        y: logoArea.height
        width: root.width
        height: Math.max(title.implicitHeight, summary.implicitHeight) + 19

        ListHeaderTitle {
            id: title

            x: 16
            y: 7
            width: Math.min(implicitWidth, titleRow.width - summary.implicitWidth - 48)
            viewModel: root.viewModel
            titleColor: Theme.ListHeaderSpacious_ForegroundPrimary
            arrowColor: Theme.ListHeaderSpacious_ForegroundSecondary
        }

        AppLabel {
            id: summary

            objectName: "summaryText"
            anchors { right: parent.right; rightMargin: Spacing.Gap16; verticalCenter: title.verticalCenter }
            text: root.viewModel.SummaryText
            color: Theme.ListHeaderSpacious_ForegroundSecondary
            font.pixelSize: Device.Caption
        }
    }
}
