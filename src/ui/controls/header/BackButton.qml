import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The round button at the start of a header. Its page chooses the icon, or none, and may refuse to be left.
ImageButtonEx {
    // A value of BackButtonType.
    property int buttonType: PageContext.current.BackButtonType
    // For a modal page.
    property alias isNativeNavigation: back.isNativeNavigation
    // Part of the page's frame: the focus that comes to a page goes to what the page is about, and only here if the
    // page has nothing else.
    readonly property bool isPageFrame: true

    objectName: "backButton"
    // By BackButtonType: None, Back, Minimize, Menu, Close.
    description: ["", Texts.general("Back"), Texts.general("Accessible_Minimize"), Texts.general("Accessible_Menu"),
                  Texts.general("ButtonClose")][buttonType] ?? ""
    visible: primaryImageSource !== ""
    primaryImageSource: back.iconOf(buttonType)
    isBackgroundCircular: true
    size: Device.Icon24
    svgPadding: Spacing.Gap4
    svgFillColor: Theme.Neutral_Intensity900
    svgDisabledFillColor: svgFillColor
    svgDisabledBackgroundColor: backgroundColor
    tapCommand: back.command

    BackCommand { id: back }
}
