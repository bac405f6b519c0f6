import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A column of samples with the safe-area insets and 20 more on its left and right, as every tab has them.
Column {
    readonly property real innerWidth: width - leftPadding - rightPadding

    leftPadding: Device.SafeInsets.left + Spacing.Gap20
    rightPadding: Device.SafeInsets.right + Spacing.Gap20
}
