import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The marks of the wizard's intermediate steps, centred in one row.
Item {
    id: root

    required property ProgressBarViewModel viewModel

    objectName: "progressBar"
    visible: viewModel.IsVisible
    implicitWidth: marks.implicitWidth
    implicitHeight: marks.implicitHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.general("Accessible_WizardProgress")

    Row {
        id: marks

        anchors.centerIn: parent
        spacing: Spacing.Gap4

        Repeater {
            model: root.viewModel.ProgressIndicators

            IndicatorView {
                required property ProgressIndicatorViewModel modelData
                required property int index

                objectName: modelData.Id
                indicatorState: modelData.State
                title: modelData.Title
                position: index + 1
                applicationStyle: modelData.ApplicationStyle
            }
        }
    }
}
