import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// What Next shows: its caption with the step's hint under it, at least as high as one line of large button text
// within the view-model's margin, so that the button keeps its height whether or not a hint shows.
Item {
    id: root

    required property WizardPageFooterViewModel viewModel
    property int captionSize: Device.ButtonText
    // Around the caption and the hint: left and right, above, below.
    property real textSidePadding
    property real textTopPadding
    property real textBottomPadding

    readonly property real spacerHeight: spacer.implicitHeight + viewModel.NextButtonMargin.top
                                         + viewModel.NextButtonMargin.bottom

    implicitWidth: Math.max(texts.implicitWidth, spacer.implicitWidth + viewModel.NextButtonMargin.left
                            + viewModel.NextButtonMargin.right)
    implicitHeight: Math.max(texts.implicitHeight, spacerHeight)

    // Sets the height only; it shows nothing.
    AppLabel {
        id: spacer

        visible: false
        text: " "
        font.pixelSize: Device.ButtonTextLarge
    }

    Column {
        id: texts

        anchors.centerIn: parent
        leftPadding: root.textSidePadding
        rightPadding: root.textSidePadding
        topPadding: root.textTopPadding
        bottomPadding: root.textBottomPadding

        AppLabel {
            objectName: "nextButtonCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.viewModel.NextButtonViewModel.Caption
            color: Theme.General_IntensityWhite
            font.pixelSize: root.captionSize
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }

        AppLabel {
            objectName: "nextButtonHint"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.viewModel.NextButtonHint.trim().length > 0
            text: root.viewModel.NextButtonHint
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.SmallText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
