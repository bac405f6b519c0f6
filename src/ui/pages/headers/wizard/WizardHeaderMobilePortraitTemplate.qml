import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A wizard's header on a phone held upright: the title centred between the buttons, the steps' progress on a row of
// its own below. The back button's column stays open without a back button, so the title keeps to the middle.
Item {
    id: root

    required property WizardHeaderViewModel viewModel

    implicitHeight: Device.SafeInsets.top + grid.implicitHeight

    GridLayout {
        id: grid

        y: Device.SafeInsets.top
        width: root.width
        columns: 3
        rowSpacing: 0
        columnSpacing: 0

        // As wide as the back button with its padding, whether or not there is one.
        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            implicitWidth: Device.Icon24.width + 30
            implicitHeight: Device.Icon24.height + 32

            BackButton {
                y: 1
                padding: Spacing.Gap15
                backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
                svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
            }
        }

        AppLabel {
            // Each step, and the closing one, sets the title: a screen reader hears which step came, as the sighted user
            // sees it, also where the focus stays on Next.
            property string accessibleAnnouncement: text

            objectName: "title"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.topMargin: Spacing.Gap14
            Layout.bottomMargin: Spacing.Gap11
            horizontalAlignment: Text.AlignHCenter
            text: root.viewModel.Title.Text
            color: Theme.Color(root.viewModel.TitleApplicationStyle)
            font.pixelSize: Device.Body2
            Accessible.role: Accessible.Heading
        }

        AssistantButton {
            Layout.row: 0
            Layout.column: 2
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.leftMargin: -Spacing.Gap9; Layout.topMargin: -Spacing.Gap3; Layout.rightMargin: 1; Layout.bottomMargin: -Spacing.Gap3
            padding: Spacing.Gap15
            svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
        }

        WizardProgressBar {
            Layout.row: 1
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Spacing.Gap19
            viewModel: root.viewModel.ProgressBar
        }
    }
}
