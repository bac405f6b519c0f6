import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The minus or the plus button of a numeric or duration edit.
ImageButtonEx {
    // The value that the last step from the keys reached; empty after any other change.
    property string accessibleAnnouncement

    size: Device.Icon24
    svgPadding: Spacing.Gap15
    backgroundColor: "transparent"
    svgFillColor: Theme.Primary_Intensity400
    svgDisabledFillColor: Theme.Neutral_Intensity600
    svgDisabledBackgroundColor: "transparent"
}
