import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The simple header on a desktop: back button, title, action and assistant in one row, the tabs below. The tabs stay
// out of the row: a grid shares a spanning item's width out among the columns it spans, which would open the
// empty back button's column and move the title off its inset.
ColumnLayout {
    id: root

    required property SimpleHeaderViewModel viewModel
    // Above and below the buttons of the first row.
    property int verticalPadding: Spacing.Gap12

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        BackButton {
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.rightMargin: -Spacing.Gap16
            leftPadding: Spacing.Gap16; topPadding: root.verticalPadding; rightPadding: Spacing.Gap16; bottomPadding: root.verticalPadding
            backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
            svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
        }

        AppLabel {
            objectName: "title"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            leftPadding: Spacing.Gap16
            text: root.viewModel.Title.Text
            color: Theme.Color(root.viewModel.TitleApplicationStyle)
            font.pixelSize: Device.Body2
            Accessible.role: Accessible.Heading
        }

        SimpleHeaderActionButton {
            leftPadding: Spacing.Gap16; topPadding: root.verticalPadding; rightPadding: Spacing.Gap8; bottomPadding: root.verticalPadding
            button: root.viewModel.ImageButtonViewModel
        }

        AssistantButton {
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            leftPadding: Spacing.Gap8; topPadding: root.verticalPadding; rightPadding: Spacing.Gap16; bottomPadding: root.verticalPadding
            svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
        }
    }

    HeaderTabStrip {
        Layout.alignment: Qt.AlignLeft
        Layout.leftMargin: Spacing.Gap16
        Layout.rightMargin: Spacing.Gap16
        Layout.maximumWidth: Math.max(0, root.width - 32)
        viewModel: root.viewModel
    }
}
