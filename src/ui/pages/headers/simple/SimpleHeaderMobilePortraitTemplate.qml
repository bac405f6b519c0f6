import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The simple header of a phone held upright: the title centred between the buttons, below the top inset. The back
// button's column stays open without a back button, and an empty box mirrors the action button, so the title keeps
// to the middle. The buttons' paddings reach into the title's column.
Item {
    id: root

    required property SimpleHeaderViewModel viewModel

    implicitHeight: Device.SafeInsets.top + grid.implicitHeight

    GridLayout {
        id: grid

        y: Device.SafeInsets.top
        width: root.width
        columns: 5
        rowSpacing: Spacing.Gap6
        columnSpacing: Spacing.Gap6

        // Never narrower than the back button, so that the title stays in place when there is none.
        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            implicitWidth: Device.Icon24.width + 30
            implicitHeight: Device.Icon24.height + 32

            BackButton {
                x: 1
                y: -3
                padding: Spacing.Gap15
                backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
                svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
            }
        }

        Item {
            Layout.row: 0
            Layout.column: 1
            Layout.leftMargin: Spacing.Gap10; Layout.topMargin: Spacing.Gap11; Layout.rightMargin: Spacing.Gap10; Layout.bottomMargin: Spacing.Gap16
            implicitWidth: Device.Icon24.width
            implicitHeight: Device.Icon24.height
            visible: root.viewModel.ImageButtonViewModel?.IsVisible ?? true
        }

        AppLabel {
            objectName: "title"
            Layout.row: 0
            Layout.column: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.topMargin: Spacing.Gap12
            Layout.bottomMargin: Spacing.Gap16
            horizontalAlignment: Text.AlignHCenter
            text: root.viewModel.Title.Text
            color: Theme.Color(root.viewModel.TitleApplicationStyle)
            font.pixelSize: Device.Body2
            Accessible.role: Accessible.Heading
        }

        ImageButtonEx {
            readonly property ImageButtonExViewModel button: root.viewModel.ImageButtonViewModel

            objectName: "action"
            Accessible.name: button?.Caption ?? ""
            Layout.row: 0
            Layout.column: 3
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.leftMargin: -Spacing.Gap9; Layout.topMargin: -Spacing.Gap3; Layout.rightMargin: -Spacing.Gap14; Layout.bottomMargin: -Spacing.Gap3
            padding: Spacing.Gap15
            svgPadding: Spacing.Gap4
            isBackgroundCircular: true
            size: Device.Icon24
            backgroundColor: Theme.Neutral_Intensity100
            svgHoverColor: Theme.Neutral_Intensity200
            svgTappedColor: Theme.Neutral_Intensity300
            svgFillColor: Theme.Color(button?.ApplicationStyle ?? ApplicationStyle.Neutral_Intensity600)
            primaryImageSource: button?.Source ?? ""
            tapCommand: button?.CommandAsync ?? null
            visible: button?.IsVisible ?? true
            Tracking.track: true
        }

        AssistantButton {
            Layout.row: 0
            Layout.column: 4
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.leftMargin: -Spacing.Gap9; Layout.topMargin: -Spacing.Gap3; Layout.rightMargin: 1; Layout.bottomMargin: -Spacing.Gap3
            padding: Spacing.Gap15
            svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
        }

        HeaderTabStrip {
            Layout.row: 1
            Layout.column: 0
            Layout.columnSpan: 5
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: Spacing.Gap4
            Layout.rightMargin: Spacing.Gap4
            Layout.maximumWidth: Math.max(0, root.width - 8)
            viewModel: root.viewModel
        }
    }
}
