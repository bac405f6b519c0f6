import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A footer's primary action as a filled text button: the five colours of its view-model in ByExplicit mode, the
// shades of its colour style otherwise.
TextButtonPositive {
    property ImageButtonExViewModel button
    property int footerMode: TextButtonMode.ByColorStyle

    objectName: "primaryAction"
    Tracking.track: true
    type: TextButtonType.Contained
    text: button?.Caption ?? ""
    command: button?.CommandAsync ?? null
    colorStyle: button?.ColorStyle ?? ColorStyle.Primary
    mode: footerMode
    primaryColorNormal: button?.StyleNormal ?? ApplicationStyle.Transparent
    primaryColorMouseover: button?.StyleMouseover ?? ApplicationStyle.Transparent
    primaryColorPress: button?.StylePress ?? ApplicationStyle.Transparent
    primaryColorDisabled: button?.StyleDisabled ?? ApplicationStyle.Transparent
    secondaryColor: button?.StyleFill ?? ApplicationStyle.Transparent
}
