import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// Lets the user send a diagnostic report from an error screen.
ImageButtonEx {
    // The error's details, as a map of texts.
    property alias error: report.error

    objectName: "button_report"
    caption: Texts.general("SendReportButton")
    captionFontFamily: Fonts.Bold
    captionFontSize: Device.ButtonText
    layout: LayoutMode.CaptionLeft
    horizontalPadding: Spacing.Gap8
    verticalPadding: Spacing.Gap9
    backgroundColor: Theme.BlackTransparent
    svgDisabledBackgroundColor: Theme.BlackTransparent
    svgFillColor: Theme.Primary_Intensity400
    svgDisabledFillColor: Theme.Neutral_Intensity600
    svgHoverColor: Theme.Neutral_Intensity900
    svgTappedColor: Theme.Neutral_Intensity700
    tapCommand: report.command

    SendReportCommand { id: report }
}
