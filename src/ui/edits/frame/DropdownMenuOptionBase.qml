import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The plain look of a row in a list that opens below an edit: one line of body text that lights up under the pointer.
LabelWithHoverEffect {
    color: Theme.Neutral_Intensity900
    font.family: Fonts.Regular
    font.pixelSize: Device.Body1
    verticalAlignment: Text.AlignVCenter
    leftPadding: Spacing.Gap14
    rightPadding: Spacing.Gap14
    topPadding: Spacing.Gap15
    bottomPadding: Spacing.Gap15
}
