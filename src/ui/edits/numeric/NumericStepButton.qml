import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The minus or the plus button of a numeric or duration edit.
ImageButtonEx {
    size: Device.Icon24
    svgPadding: Spacing.Gap15
    backgroundColor: "transparent"
    svgFillColor: Theme.Primary_Intensity400
    svgDisabledFillColor: Theme.Neutral_Intensity600
    svgDisabledBackgroundColor: "transparent"
}
