import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// A wizard page. With a welcome and a closing step the page takes the positive colour on the closing step, where its
// header casts no shadow; every other step, and every step of a wizard without them, shows its form on grey under a
// shadowed header. The form is fixed when the page is made.
Rectangle {
    id: root

    required property WizardPageViewModel viewModel
    // What the page frame reaches the lists through, as on the bare base view.
    readonly property BasePage page: basePage.page
    property bool isGeneralMode
    readonly property bool isFinalStep: isGeneralMode && viewModel.WizardPageStepType === "FinalStep"
    readonly property color headerColor: isGeneralMode || viewModel.IsDefaultStyle ? Theme.Positive_Intensity400
                                                                                   : Theme.General_IntensityWhiteX1

    objectName: "WizardPageView"
    color: isFinalStep ? Theme.Positive_Intensity400 : Theme.Neutral_Intensity100
    // The status bar's text follows the header under it, also in a wizard with welcome and closing steps: a neutral
    // wizard's header is white there too, and white text on it could not be read.
    StatusBar.textColor: viewModel.StatusBarTextColorStyle
    Component.onCompleted: isGeneralMode = viewModel.IsGeneralMode

    BasePageView {
        id: basePage

        anchors.fill: parent
        viewModel: root.viewModel
        expandedHeaderBackgroundColor: root.headerColor
        collapsedHeaderBackgroundColor: root.headerColor
        expandedHeaderElevation: root.isFinalStep ? 0 : 16
        collapsedHeaderElevation: root.isFinalStep ? 0 : 16
    }

    // A click reaches only the step that was on screen when it was pressed.
    WizardTapGate {
        objectName: "wizardTapGate"
        anchors.fill: parent
        step: root.viewModel.StepChanges
        blocking: root.viewModel.IsBlockingInput
    }
}
