import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A wizard's header on a desktop: back button, title, the steps' progress and the assistant in one row.
RowLayout {
    id: root

    required property WizardHeaderViewModel viewModel
    // Above and below the buttons.
    property int verticalPadding: Spacing.Gap12

    spacing: 0

    BackButton {
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        Layout.rightMargin: -Spacing.Gap16
        leftPadding: Spacing.Gap16; topPadding: root.verticalPadding; rightPadding: Spacing.Gap16; bottomPadding: root.verticalPadding
        backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
        svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
    }

    AppLabel {
        // Each step, and the closing one, sets the title: a screen reader hears which step came, as the sighted user
        // sees it, also where the focus stays on Next.
        property string accessibleAnnouncement: text

        objectName: "title"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        leftPadding: Spacing.Gap16
        text: root.viewModel.Title.Text
        color: Theme.Color(root.viewModel.TitleApplicationStyle)
        font.pixelSize: Device.Body2
        Accessible.role: Accessible.Heading
    }

    WizardProgressBar {
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        Layout.leftMargin: Spacing.Gap16
        viewModel: root.viewModel.ProgressBar
    }

    AssistantButton {
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        leftPadding: Spacing.Gap16; topPadding: root.verticalPadding; rightPadding: Spacing.Gap16; bottomPadding: root.verticalPadding
        svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
    }
}
