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

            ViewHost {
                id: host

                required property int index

                // qmllint disable unqualified
                viewTemplate: IndicatorView {
                    required property ProgressIndicatorViewModel viewModel

                    objectName: viewModel.Id
                    indicatorState: viewModel.State
                    title: viewModel.Title
                    position: host.index + 1
                    applicationStyle: viewModel.ApplicationStyle
                }
                // qmllint enable unqualified
            }
        }
    }
}
