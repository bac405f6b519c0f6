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
    leftPadding: 14
    rightPadding: 14
    topPadding: 15
    bottomPadding: 15
}
