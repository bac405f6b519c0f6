import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// Maximizes a page in the side bar, and restores it. It is one button, so it keeps the focus when it changes sides.
ImageButtonEx {
    property bool isMaximizeButtonActive: PageContext.current.IsMaximizeButtonActive
    // Part of the page's frame, which the focus that comes to a page passes over.
    readonly property bool isPageFrame: true
    // Values of ApplicationStyle.
    property int maximizeIconColor: ApplicationStyle.Neutral_Intensity600
    property int minimizeIconColor: ApplicationStyle.Primary_Intensity400
    property int minimizeBackgroundColor: ApplicationStyle.General_IntensityWhite

    objectName: isMaximizeButtonActive ? "maximizeButton" : "minimizeButton"
    description: Texts.general(isMaximizeButtonActive ? "Accessible_Maximize" : "Accessible_Minimize")
    isPrimaryState: isMaximizeButtonActive
    primaryImageSource: Icon.ChevronDoubleRight
    secondaryImageSource: Icon.ChevronDoubleLeft
    isBackgroundCircular: true
    size: Device.Icon24
    svgPadding: Spacing.Gap5
    svgFillColor: Theme.Color(isMaximizeButtonActive ? maximizeIconColor : minimizeIconColor)
    svgDisabledFillColor: svgFillColor
    backgroundColor: isMaximizeButtonActive ? "transparent" : Theme.Color(minimizeBackgroundColor)
    svgDisabledBackgroundColor: backgroundColor
    canExecute: true
    tapCommand: PageContext.current.ToggleMaximizeCallback
}
