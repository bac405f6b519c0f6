import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The secondary button in its taller form, for a width that it is given.
TextButtonNegative {
    cornerRadius: 8
    horizontalPadding: Spacing.Gap5
    verticalPadding: Spacing.Gap12
}
