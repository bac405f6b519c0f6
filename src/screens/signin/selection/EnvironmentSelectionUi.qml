import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// After the browser: a greeting, one button per environment and scope, and the way back to the providers.
LoginBaseView {
    id: root

    required property EnvironmentSelectionViewModel viewModel

    objectName: "EnvironmentSelection"
    banner: viewModel.Banner

    FullTextLabel {
        objectName: "EnvironmentSelection.title"
        width: parent.width
        topPadding: Spacing.Gap32
        text: root.viewModel.GreetingTitle
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Light
        font.pixelSize: Device.Headline1
    }

    FullTextLabel {
        objectName: "EnvironmentSelection.subTitle"
        width: parent.width
        topPadding: Spacing.Gap4
        text: Texts.general("EnvironmentSelectionSubtitle")
        horizontalAlignment: Text.AlignHCenter
        color: Theme.General_IntensityWhite
        font.family: Fonts.Medium
        font.pixelSize: Device.Body2
    }

    VerticalLine { anchors.horizontalCenter: parent.horizontalCenter }

    LoginUiButtonList {
        objectName: "EnvironmentSelection.buttons"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(320, root.contentWidth)
        buttons: root.viewModel.ListOfButtons
        isHeadingBold: true
    }

    Item {
        width: parent.width
        height: 16
    }

    ImageButtonEx {
        objectName: "back"
        anchors.horizontalCenter: parent.horizontalCenter
        primaryImageSource: Icon.ArrowLeft
        size: Device.Icon24
        caption: Texts.general("Back")
        captionFontFamily: Fonts.Bold
        captionFontSize: Device.ButtonText
        layout: LayoutMode.CaptionRight
        horizontalPadding: Spacing.Gap8
        verticalPadding: Spacing.Gap9
        cornerRadius: 6
        backgroundColor: Theme.BlackTransparent
        svgFillColor: Theme.Primary_Intensity400
        svgHoverColor: Theme.Neutral_Intensity900
        svgTappedColor: Theme.Neutral_Intensity700
        tapCommand: root.viewModel.BackCommand
    }
}
