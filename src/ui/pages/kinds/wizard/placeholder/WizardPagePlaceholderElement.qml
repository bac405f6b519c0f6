import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The welcome or closing step of a wizard: the assistant, the step's title and subtitle and, on the closing step, a
// hint at what comes next with an arrow down to the button. White on the closing step's colour, dark elsewhere.
Column {
    id: root

    required property PlaceholderViewModel viewModel
    readonly property color textColor: viewModel.WizardPageStepType === "FinalStep"
                                       ? Theme.General_IntensityWhite : Theme.Neutral_Intensity900

    objectName: "placeholder"
    topPadding: Spacing.Gap10
    bottomPadding: Spacing.Gap10
    Accessible.role: Accessible.Grouping
    Accessible.name: viewModel.PlaceHolderTitle

    AppImage {
        objectName: "assistant"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 176
        width: height
        source: root.viewModel.OrbekLarge
        fillMode: Image.PreserveAspectFit
    }

    // Reaches 30 into the picture's lower edge.
    FullTextLabel {
        objectName: "title"
        width: root.width
        topPadding: -Spacing.Gap30
        horizontalAlignment: Text.AlignHCenter
        text: root.viewModel.PlaceHolderTitle
        color: root.textColor
        font.pixelSize: Device.Headline1
        font.family: Fonts.Light
    }

    FullTextLabel {
        objectName: "subtitle"
        width: root.width
        visible: text.trim().length > 0
        horizontalAlignment: Text.AlignHCenter
        text: root.viewModel.PlaceHolderSubtitle
        color: root.textColor
        font.pixelSize: Device.Body2
        font.family: Fonts.Regular
    }

    FullTextLabel {
        objectName: "whatsNext"
        width: root.width
        topPadding: Spacing.Gap30
        visible: root.viewModel.IsWhatsNextElementVisible
        horizontalAlignment: Text.AlignHCenter
        text: root.viewModel.WhatsNextText
        color: root.textColor
        font.pixelSize: Device.ButtonText
        font.family: Fonts.Bold
    }

    AppImage {
        objectName: "whatsNextArrow"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 16
        height: 16
        visible: root.viewModel.IsWhatsNextElementVisible
        source: Icon.ArrowDown
        color: Theme.General_IntensityWhite
    }
}
